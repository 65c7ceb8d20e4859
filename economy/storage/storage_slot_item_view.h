#pragma once

#include "board/items/capabilities/i_storage_item.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

// The picture of a stored item in a slot, with its tick when an order asks for the item and
// its crown when the item ends its chain. Item views are not bound to slots: when items move
// between slots the views move with them.
class StorageSlotItemView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kAppearSeconds = 0.2f;

    Engine::Ref<Engine::Image> imageItem;
    Engine::Ref<Engine::Image> imageGreenTick;
    Engine::Ref<Engine::Image> imageMaxTick;

    void SetView(IStorageItem* item);
    void OnExitStorage();
    void RefreshGreenTick(const IStorageItem* item);
    void RefreshMaxTick(IStorageItem* item);
    // Re-parented under the slot view at its centre, unscaled.
    void SetParent(Engine::Transform* parent);
    bool IsViewActive() const;
};

}  // namespace Orvyn::CoreGame::StorageSystem
