/*
 * Turns pointer events on the storage screen into one of two gestures: carrying a stored item or
 * scrolling the grid. The press records the slot under the finger, and the start of the drag tries
 * to lift that slot's item; if nothing is lifted, the drag goes to the scroll rect until release.
 * A carried item is shown by a picture that follows the finger. On release the slot under the
 * finger receives the item through GameStorageHandler, and anywhere else the item is told its drop
 * was wrong.
 */
#include "economy/storage/main_storage_view_item_mover.h"

#include "board/input/i_item_info_view.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/i_item_frame_handler.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_main_view.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/world/camera.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

// The camera of the canvas the rectangle is drawn on; none for an overlay canvas.
const Engine::Camera* CameraOf(Engine::Transform* rect) {
    const auto* canvas = rect ? rect->gameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
    const Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // The rectangle tests take no camera for an overlay canvas, where screen points are already
    // canvas points; a camera here would shift the hit area.
    return root && root->renderMode() != Engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
}

}  // namespace

MainStorageSlotView* MainStorageViewItemMover::SlotUnder(const Engine::Vector2& screenPosition) const {
    const StorageMainView* view = screen.get();
    if (!view) return nullptr;
    // Applies pending layout first, so that slots which have just moved or appeared are tested
    // where they now stand.
    Engine::Canvas::ForceUpdateCanvases();
    for (const auto& slot : view->slotViews) {
        if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(slot->transform());
        if (rect && Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPosition, CameraOf(rect)))
            return slot.get();
    }
    return nullptr;
}

void MainStorageViewItemMover::OnPointerDown(Engine::PointerEventData& eventData) {
    // An item still held from an earlier press is sent back first, so two are never held at once.
    if (DraggableItem()) ForceDropOnStartPosition();
    // Puts the drag parent under the finger before any lift, because HoldItemForDrag attaches the
    // item to it at local zero.
    if (parentTransform)
        if (const Engine::Camera* camera = GamePlayCamera())
            parentTransform->SetPosition(
                camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, kDragDepth}));
    MainStorageSlotView* slot = SlotUnder(eventData.position);
    _selectedItemTransform = slot ? slot->transform() : nullptr;
}

void MainStorageViewItemMover::OnBeginDrag(Engine::PointerEventData& eventData) {
    // A second finger cannot start another gesture while an item is held or the grid scrolls.
    if (DraggableItem() || scrolling_) return;
    HoldItemForDrag();
    // Set for scrolling as well as carrying, so that only the finger which began the gesture can
    // move or end it.
    heldPointerId_ = eventData.pointerId;
    // Whether an item is held now tells if the lift worked; an empty slot or a gap between slots
    // falls through to scrolling.
    if (DraggableItem()) {
        MovePicture(eventData.position);
    } else if (Engine::ScrollRect* scroll = scrollRect.get()) {
        scrolling_ = true;
        // This mover receives the drag in the scroll rect's place, so it passes on the opening
        // events in their usual order.
        scroll->OnInitializePotentialDrag(eventData);
        scroll->OnBeginDrag(eventData);
    }
}

void MainStorageViewItemMover::HoldItemForDrag() {
    BaseStorageSlotView* slot = TakeSelectedSlot();
    if (!slot || !slot->slotData || slot->slotData->IsEmpty) return;
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    // Taken before the item leaves: the slot's picture moves on to the item that closes up.
    Engine::Sprite* sprite = nullptr;
    if (StorageSlotItemView* itemView = slot->storageSlotItemView.get())
        if (Engine::Image* picture = itemView->imageItem.get()) sprite = picture->sprite();
    IStorageItem* stored = slot->RemoveStorageItem();
    auto* item = dynamic_cast<IDraggable*>(stored);
    if (!item) return;
    // Remembered before the drag goes on, so that a failed drop can find the slot to return to.
    if (auto* storage = FindOne<GameStorageHandler>()) storage->SetLastSelectedStorageItem(stored);
    SetDraggableItem(item);
    if (auto* info = FindOne<IItemInfoView>()) info->SetDefaultView();
    SetHeldColliderEnabled(false);
    if (parentTransform) {
        item->Transform()->SetParent(parentTransform.get());
        item->Transform()->SetLocalPosition(Engine::Vector3::zero());
    }
    if (Engine::Image* picture = dragPicture.get()) {
        picture->SetSprite(sprite);
        picture->gameObject()->SetActive(true);
        // The last sibling is drawn on top, which keeps the picture above the others under its
        // parent.
        picture->transform()->SetAsLastSibling();
    }
    if (auto* starting = dynamic_cast<IDragStart*>(item)) starting->OnStartDrag();
}

void MainStorageViewItemMover::OnDrag(Engine::PointerEventData& eventData) {
    // Scrolling returns before the base mover is reached, as there is no item to move.
    if (scrolling_) {
        if (Engine::ScrollRect* scroll = scrollRect.get(); scroll && !IsOtherPointer(eventData))
            scroll->OnDrag(eventData);
        return;
    }
    BaseItemMover::OnDrag(eventData);
    if (DraggableItem() && !IsOtherPointer(eventData)) MovePicture(eventData.position);
}

void MainStorageViewItemMover::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IsOtherPointer(eventData)) return;
    if (scrolling_) {
        scrolling_ = false;
        if (Engine::ScrollRect* scroll = scrollRect.get()) scroll->OnEndDrag(eventData);
        ResetSelectedItem();
        return;
    }
    // Hidden before the drop is settled, so no copy stays on screen whichever branch follows.
    HidePicture();
    if (IDraggable* item = DraggableItem()) {
        if (auto* ending = dynamic_cast<IDragEnd*>(item)) ending->OnEndDrag();
        // Switched back on before either outcome, since the item leaves this mover's hands in
        // both.
        SetHeldColliderEnabled(true);
        if (MainStorageSlotView* slot = SlotUnder(eventData.position)) {
            DropOnSlot(slot);
        } else {
            ResetParent();
            item->OnWrongDrop();
        }
    }
    ResetSelectedItem();
}

// The screen has no colliders of its own; a release the board's rays found is no slot.
void MainStorageViewItemMover::OnItemDrop(Engine::Collider2D*) {
    IDraggable* item = DraggableItem();
    if (!item) return;
    ResetParent();
    item->OnWrongDrop();
}

void MainStorageViewItemMover::DropOnSlot(MainStorageSlotView* slot) {
    IDraggable* item = DraggableItem();
    if (!item) return;
    ResetParent();
    auto* storage = FindOne<GameStorageHandler>();
    // A slot view not yet bound to data has no index to store at, so the release counts as a wrong
    // drop.
    if (!storage || !slot->slotData) return item->OnWrongDrop();
    storage->OnDropItem(slot->slotData->SlotIndex, item);
    // Cleared only after the drop, since a refused item needs it to get back to its slot.
    storage->SetLastSelectedStorageItem(nullptr);
}

void MainStorageViewItemMover::MovePicture(const Engine::Vector2& screenPosition) {
    Engine::Image* picture = dragPicture.get();
    if (!picture || !picture->gameObject()->activeSelf()) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    Engine::Vector2 local;
    // The finger's point is converted into the parent's space because the local position is
    // relative to it. If the conversion fails, the picture stays where it was.
    if (parent && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPosition, CameraOf(parent), local))
        rect->SetLocalPosition({local.x, local.y, 0.0f});
}

void MainStorageViewItemMover::HidePicture() {
    if (Engine::Image* picture = dragPicture.get()) picture->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame::StorageSystem
