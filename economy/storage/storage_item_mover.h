#pragma once

#include "board/input/base_item_mover.h"

namespace Orvyn::CoreGame::StorageSystem {

class BaseStorageSlotView;

// What the storage bar's and the storage screen's movers do alike: a tap on a slot without a
// drag sends its item to the board.
class StorageItemMover : public BaseItemMover {
public:
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    // The slot under the last press, forgotten as it is handed out (so it is taken once).
    BaseStorageSlotView* TakeSelectedSlot();
};

}  // namespace Orvyn::CoreGame::StorageSystem
