#pragma once

#include "engine/scene/transform.h"

namespace Engine {
class Camera;
}

namespace Orvyn::CoreGame {
class BoardItemMover;
}

namespace Orvyn::CoreGame::StorageSystem {

class GameStorageHandler;
class StorageMainView;
class StorageMiniView;
class StoragePackIapOfferView;

// The storage of the merge board as the editor laid it out: the handler and its view keeper,
// the storage bar on a camera canvas above the board bar (with its drop area, slot colliders
// and mover), the storage screen and the storage pack's popup. The board's mover is given the
// bar's layer, so a release over the bar offers the item to the storage.
struct StoragePrefabs {
    static constexpr float kBarHeight = 160;
    // The board bar of the home screen under it, in reference units.
    static constexpr float kBoardBarHeight = 180;
    static constexpr float kSlotSize = 120;
    static constexpr float kSlotPitch = 130;
    static constexpr int kScreenSortingOrder = 45;
    static constexpr int kPackPopupSortingOrder = 47;
    // Paid slot packs offered one after another; the asset must list at least as many.
    static constexpr int kSlotOfferViews = 2;

    // Each on a canvas of its own under the parent. Without a camera the bar is drawn on an
    // overlay canvas; without a pack popup the screen's icon opens nothing.
    static StorageMiniView* BuildBar(Engine::Transform* parent, Engine::Camera* camera, Engine::Transform* dragLayer);
    static StorageMainView* BuildScreen(Engine::Transform* parent, StoragePackIapOfferView* pack,
                                        Engine::Transform* dragLayer);
    static StoragePackIapOfferView* BuildPackPopup(Engine::Transform* parent);

    static GameStorageHandler* Build(Engine::Transform* boardRoot, Engine::Camera* camera, BoardItemMover* boardMover,
                                     Engine::Transform* dragLayer);
};

}  // namespace Orvyn::CoreGame::StorageSystem
