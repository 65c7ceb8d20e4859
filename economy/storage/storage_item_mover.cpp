/*
 * Turns a press released without a dragged item into a remove click on the pressed slot, clearing
 * the remembered selection first so that one press cannot give two clicks.
 */
#include "economy/storage/storage_item_mover.h"

#include "economy/storage/storage_slot_views.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame::StorageSystem {

void StorageItemMover::OnPointerUp(Engine::PointerEventData&) {
    if (DraggableItem()) return;
    if (BaseStorageSlotView* slot = TakeSelectedSlot()) slot->OnRemoveClick();
}

BaseStorageSlotView* StorageItemMover::TakeSelectedSlot() {
    Engine::Transform* selected = SelectedItemTransform();
    _selectedItemTransform = {};
    return selected ? selected->gameObject()->GetComponent<BaseStorageSlotView>() : nullptr;
}

}  // namespace Orvyn::CoreGame::StorageSystem
