/*
 * Carries an item out of the small storage bar and settles where it lands: on a board cell, on a
 * slot of the bar or nowhere valid. The drag lifts the item out of its slot and has
 * GameStorageHandler remember it. On release a ray finds the target and OnItemDrop chooses the
 * case, with DropOnCell trying the board's rules in turn. The remembered item is cleared only once
 * a drop is settled, because a failed one needs it to go back.
 */
#include "economy/storage/mini_storage_item_mover.h"

#include "board/grid/cell.h"
#include "board/input/i_item_info_view.h"
#include "board/input/merge_rule.h"
#include "board/input/rule_manager.h"
#include "board/items/base_item.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/i_item_frame_handler.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame::StorageSystem {

void MiniStorageItemMover::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (DraggableItem()) return;
    HoldItemForDrag();
    heldPointerId_ = eventData.pointerId;
}

void MiniStorageItemMover::HoldItemForDrag() {
    BaseStorageSlotView* slot = TakeSelectedSlot();
    if (!slot) return;
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    IStorageItem* stored = slot->RemoveStorageItem();
    auto* item = dynamic_cast<IDraggable*>(stored);
    if (!item) return;
    if (auto* storage = FindOne<GameStorageHandler>()) storage->SetLastSelectedStorageItem(stored);
    SetDraggableItem(item);
    if (auto* info = FindOne<IItemInfoView>()) info->SetDefaultView();
    SetHeldColliderEnabled(false);
    if (parentTransform) {
        item->Transform()->SetParent(parentTransform.get());
        item->Transform()->SetLocalPosition(Engine::Vector3::zero());
    }
    if (auto* starting = dynamic_cast<IDragStart*>(item)) starting->OnStartDrag();
}

void MiniStorageItemMover::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IsOtherPointer(eventData)) return;
    if (IDraggable* item = DraggableItem()) {
        if (auto* ending = dynamic_cast<IDragEnd*>(item)) ending->OnEndDrag();
        // Kept for OnItemDrop, which is given only a collider but needs the point to tell which
        // slot of the bar was hit.
        releasePosition_ = eventData.position;
        // Cast while the held item's collider is still off; otherwise the ray could hit the item
        // under the finger instead of the target.
        Engine::Collider2D* hit = CastRay(eventData.position, dragEndLayerMask);
        SetHeldColliderEnabled(true);
        if (hit) {
            OnItemDrop(hit);
        } else {
            ResetParent();
            item->OnWrongDrop();
        }
    }
    ResetSelectedItem();
}

void MiniStorageItemMover::OnItemDrop(Engine::Collider2D* collider) {
    IDraggable* item = DraggableItem();
    if (!item) return;
    ResetParent();
    Engine::GameObject* target = collider ? collider->gameObject() : nullptr;
    if (auto* cell = target ? target->GetComponent<Cell>() : nullptr) return DropOnCell(cell, item);
    auto* storage = FindOne<GameStorageHandler>();
    if (auto* bar = target ? target->GetComponent<StorageMiniView>() : nullptr; bar && storage) {
        // A release on a slot stores the item at that slot's index; one elsewhere on the bar
        // leaves the place to the bar.
        if (const MiniStorageSlotView* slot = bar->SlotUnder(releasePosition_); slot && slot->slotData)
            storage->OnDropItem(slot->slotData->SlotIndex, item);
        else
            bar->AddItem(item);
        storage->SetLastSelectedStorageItem(nullptr);
        return;
    }
    item->OnWrongDrop();
}

// The cases run in order: an empty cell, a merge, a refusal by the rules, then a swap. Only those
// that place the item reach the clearing and the save at the end.
void MiniStorageItemMover::DropOnCell(Cell* cell, IDraggable* item) {
    auto* storage = FindOne<GameStorageHandler>();
    auto* rules = Require<RuleManager>();
    auto* board = dynamic_cast<BaseItem*>(item);
    if (!storage || !rules || !board) return item->OnWrongDrop();
    BaseItem* occupant = cell->BaseItem();
    if (!occupant) {
        rules->EmptyCellRule(cell, item);
    } else if (MergeRule merge; merge.IsRulePassed(cell, board)) {
        merge.ApplyRule(cell, board);
    } else if (rules->CanStorageToBoardDropRulePass(cell, item)) {
        // Refused: the rule has sent the item back to its slot.
        return;
    } else if (auto* displaced = dynamic_cast<IDraggable*>(occupant); displaced && dynamic_cast<IStorageItem*>(occupant)) {
        // The cell's item takes the slot the dragged item came from.
        const std::int32_t slotIndex = storage->LastSelectedStorageSlot();
        // The occupant must leave the cell first, so that the empty cell rule can then place the
        // dragged item there.
        occupant->ResetCell();
        storage->OnDropItem(slotIndex, displaced);
        rules->EmptyCellRule(cell, item);
    } else {
        return item->OnWrongDrop();
    }
    storage->SetLastSelectedStorageItem(nullptr);
    // Lifting the item out of its slot did not save, so the record still counts it as stored until
    // this call.
    storage->SaveData();
}

}  // namespace Orvyn::CoreGame::StorageSystem
