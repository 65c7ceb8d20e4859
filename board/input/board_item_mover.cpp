/*
 * Turns pointer events on the board into selections, second clicks, drags and drops. A press
 * leaves a pending selection, which either the release consumes as a tap or the start of a drag
 * consumes by lifting the item. During the drag the item hangs under the drag layer with its
 * collider off, and rays from the finger look for what lies beneath. The release casts once more
 * and passes the hit to the drop rules or the storage bar, or sends the item back. Optional
 * collaborators are looked up on each use and skipped when absent.
 */
#include "board/input/board_item_mover.h"

#include "board/animation/core_item_merging_animation.h"
#include "board/grid/cell.h"
#include "board/input/drag_highlighter.h"
#include "board/input/i_storage_bar_drop.h"
#include "board/input/item_frame_handler.h"
#include "board/input/rule_manager.h"
#include "board/items/base_item.h"
#include "board/items/capabilities/i_booster.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/bubble_item.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/bind_to.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame {

void BoardItemMover::Init() {
    _defaultStartDragMask = dragStartLayerMask;
    _defaultEndDragMask = dragEndLayerMask;
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
}

void BoardItemMover::ResetMask() { SetDragLayer(_defaultStartDragMask, _defaultEndDragMask); }

void BoardItemMover::OnPointerDown(Engine::PointerEventData& eventData) {
    BaseItemMover::OnPointerDown(eventData);
    if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->StopBubbleBurstIndicationEffect();
}

// Handles only taps: a drag that lifted an item has already cleared the pending selection, so its
// release returns early here.
void BoardItemMover::OnPointerUp(Engine::PointerEventData&) {
    Engine::Transform* selected = SelectedItemTransform();
    _selectedItemTransform = {};
    BaseItem* item = selected ? selected->gameObject()->GetComponent<BaseItem>() : nullptr;
    if (!item) return;
    auto* frame = FindOne<IItemFrameHandler>();
    if (frame && frame->CurrentFramedItem() == item) {
        if (auto* second = dynamic_cast<IPointerSecondClick*>(item)) second->OnPointerSecondClick();
        // The second click may have destroyed the item (a collectable pays and leaves).
        if (auto* frames = FindOne<ItemFrameHandler>(); frames && frames->CurrentFramedItem()) frames->AnimateFrame();
        return;
    }
    Select(item);
}

void BoardItemMover::OnBeginDrag(Engine::PointerEventData& eventData) {
    // While an item is held, a second finger can neither lift another one nor replace the stored
    // pointer id.
    if (DraggableItem()) return;
    HoldItemForDrag();
    heldPointerId_ = eventData.pointerId;
}

void BoardItemMover::HoldItemForDrag() {
    Engine::Transform* selected = SelectedItemTransform();
    if (!selected) return;
    // Cleared before the draggable check, so even an item that cannot be dragged no longer counts
    // as tapped on release.
    _selectedItemTransform = {};
    auto* item = selected->gameObject()->GetComponent<IDraggable>();
    if (!item) return;
    SetDraggableItem(item);
    // Keeps the rays of OnDrag and OnEndDrag from hitting the held item instead of what is under
    // it.
    SetHeldColliderEnabled(false);
    if (parentTransform) {
        item->Transform()->SetParent(parentTransform.get());
        item->Transform()->SetLocalPosition(Engine::Vector3::zero());
    }
    if (auto* frames = FindOne<ItemFrameHandler>()) frames->HideFrame();
    // The held item is known only as an IDraggable, so each further ability is asked for by a cast
    // and skipped if the item lacks it.
    if (auto* board = dynamic_cast<BaseItem*>(item)) board->SetInfoView();
    if (auto* starting = dynamic_cast<IDragStart*>(item)) starting->OnStartDrag();
    if (auto* booster = dynamic_cast<IBooster*>(item))
        if (auto* highlighter = FindOne<DragHighlighter>()) highlighter->HighlightItems(booster);
}

void BoardItemMover::OnDrag(Engine::PointerEventData& eventData) {
    if (!DraggableItem() || IsOtherPointer(eventData)) return;
    BaseItemMover::OnDrag(eventData);
    auto* effects = FindOne<CoreItemMergingAnimation>();
    if (!effects) return;
    // Uses the press mask, not the drop mask, because a merge target is an item rather than a
    // cell.
    Engine::Collider2D* hit = CastRay(eventData.position, dragStartLayerMask);
    BaseItem* target = hit ? hit->gameObject()->GetComponent<BaseItem>() : nullptr;
    if (CanMergeInto(target))
        effects->PlayMergeableEffect(target->transform()->position());
    else
        effects->StopMergeableEffect();
}

// The target must be mergeable, have data and be below its maximum level, and the held item must
// not be a bubble. After that an equal item id is enough, or a booster that accepts the target.
// Two equal items at the maximum level therefore give false, and so does a booster over such an
// item. This decides only the marker; the drop itself is judged by the drop rules.
bool BoardItemMover::CanMergeInto(const BaseItem* target) const {
    if (!target || !dynamic_cast<const IMergeableItem*>(target)) return false;
    const CoreGame::BaseItemDataSO* asset = target->BaseItemDataSO();
    if (!asset || asset->IsMaxLevel()) return false;
    IDraggable* held = DraggableItem();
    if (!held || dynamic_cast<BubbleItem*>(held)) return false;
    if (const auto* item = dynamic_cast<const BaseItem*>(held); item && item->ItemId() == target->ItemId()) return true;
    const auto* booster = dynamic_cast<const IBooster*>(held);
    return booster && booster->CanBoosterApplyOnItem(target);
}

void BoardItemMover::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IsOtherPointer(eventData)) return;
    if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->StopMergeableEffect();
    if (IDraggable* item = DraggableItem()) {
        // Asked before the drop, which may destroy the item (a merge).
        const bool booster = dynamic_cast<IBooster*>(item) != nullptr;
        // Runs before the drop, while the item is sure to exist still.
        if (auto* ending = dynamic_cast<IDragEnd*>(item)) ending->OnEndDrag();
        // OnItemDrop receives only the collider, so the finger's position is kept here for the
        // storage bar.
        releasePosition_ = eventData.position;
        Engine::Collider2D* hit = CastRay(eventData.position, dragEndLayerMask);
        // Switched back on only after the ray, so the held item cannot be its own drop target.
        SetHeldColliderEnabled(true);
        if (hit) {
            OnItemDrop(hit);
        } else {
            ResetParent();
            item->OnWrongDrop();
            Select(dynamic_cast<BaseItem*>(item));
        }
        if (booster)
            if (auto* highlighter = FindOne<DragHighlighter>()) highlighter->DeHighLightItems();
    }
    // Comes last because OnItemDrop and OnStorageDrop both read the held item through
    // DraggableItem().
    ResetSelectedItem();
}

// Tries a cell first, then the storage bar, and otherwise refuses the drop. If the rule manager is
// missing, a cell hit falls through to the later cases, so the item is still sent back.
void BoardItemMover::OnItemDrop(Engine::Collider2D* collider) {
    IDraggable* item = DraggableItem();
    if (!item) return;
    // Takes the item off the drag layer before a rule or the bar moves it.
    ResetParent();
    if (auto* cell = collider ? collider->gameObject()->GetComponent<Cell>() : nullptr) {
        if (auto* rules = Require<RuleManager>()) {
            rules->CheckOnDropRule(cell, item);
            return;
        }
    }
    auto* bar = collider ? collider->gameObject()->GetComponent<IStorageBarDrop>() : nullptr;
    if (bar && FindOne<IGameStorageHandler>()) {
        bar->DropItem(item, releasePosition_, Engine::BindTo(this, [this](bool accepted) { OnStorageDrop(accepted); }));
        return;
    }
    item->OnWrongDrop();
}

void BoardItemMover::OnStorageDrop(bool accepted) {
    auto* item = dynamic_cast<BaseItem*>(DraggableItem());
    if (!item) return;
    if (accepted) {
        item->ResetCell();
        return;
    }
    DraggableItem()->OnWrongDrop();
    Select(item);
    if (auto* toast = FindOne<UI::ToastMessageAnimation>()) {
        // The answer carries no reason, so the message follows the item's kind: a bubble gets its
        // own text, anything else is told the storage is full.
        const bool bubble = dynamic_cast<BubbleItem*>(item) != nullptr;
        toast->PlayTextAnimation(bubble ? UI::MessageType::BubbleNotStoreInStorage : UI::MessageType::StorageFull,
                                 item->transform()->position());
    }
}

}  // namespace Orvyn::CoreGame
