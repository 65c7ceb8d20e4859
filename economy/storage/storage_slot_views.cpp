/*
 * Connects one model slot to the item view lying in it and turns taps into moves to the board. The
 * view functions read slotData, so Init must have set it before they have an effect. A click goes
 * through OnPointerClick to the OnRemoveClick of the concrete slot, which checks for room on the
 * board before it asks GameStorageHandler to move the item.
 */
#include "economy/storage/storage_slot_views.h"

#include "board/grid/board_manager.h"
#include "economy/storage/game_storage_handler.h"
#include "engine/input/pointer_event_data.h"
#include "ui/sound/sound_handler.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame::StorageSystem {

void BaseStorageSlotView::UpdateReference(StorageSlotItemView* itemView) {
    storageSlotItemView = itemView;
    if (itemView) itemView->SetParent(transform());
}

void BaseStorageSlotView::RefreshView() {
    // Only the green tick is refreshed, since the picture and the max tick depend on the item
    // alone.
    if (StorageSlotItemView* view = storageSlotItemView.get(); view && slotData && !slotData->IsEmpty)
        view->RefreshGreenTick(slotData->StorageItem);
}

void BaseStorageSlotView::SetItemView() {
    StorageSlotItemView* view = storageSlotItemView.get();
    if (!view || !slotData) return;
    if (slotData->IsEmpty)
        view->OnExitStorage();
    else
        view->SetView(slotData->StorageItem);
}

void BaseStorageSlotView::OnRemoveItem() {
    if (StorageSlotItemView* view = storageSlotItemView.get()) view->OnExitStorage();
}

// Gives nullptr when there is no storage handler or no slot data.
IStorageItem* BaseStorageSlotView::RemoveStorageItem() {
    auto* storage = FindOne<GameStorageHandler>();
    return storage && slotData ? storage->RemoveItemFromSlot(slotData) : nullptr;
}

void BaseStorageSlotView::OnPointerClick(Engine::PointerEventData& eventData) {
    // A press a mover above the slot took is its tap: the mover clicks the slot itself at the
    // release, and a second click would send the item that closed up into the slot as well.
    const Engine::GameObject* pressed = eventData.pointerPress.get();
    // When no pressed object is recorded, the click counts as the slot's own.
    if (pressed && pressed != gameObject()) return;
    OnRemoveClick();
}

void BaseStorageSlotView::ShowGridFull() const {
    if (auto* toast = FindOne<UI::ToastMessageAnimation>())
        toast->PlayTextAnimation(UI::MessageType::GridFull, transform()->position());
    if (auto* board = FindOne<BoardManager>()) board->ShowBoardFullShakeAnimation();
}

void MainStorageSlotView::OnRemoveClick() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
    // The button sound has played by now, so an empty slot still answers the tap.
    if (!slotData || slotData->IsEmpty) return;
    auto* board = FindOne<BoardManager>();
    // A missing board is treated like a full one: the item stays in its slot.
    if (!board || !board->IsEmptyCellAvailable()) return ShowGridFull();
    if (auto* storage = FindOne<GameStorageHandler>()) storage->MoveItemMainStorageToBoard(slotData);
}

void MiniStorageSlotView::OnRemoveClick() {
    auto* sound = FindOne<UI::SoundHandler>();
    if (sound) sound->PlaySound(UI::SoundType::ButtonClick);
    if (!slotData || slotData->IsEmpty) return;
    auto* board = FindOne<BoardManager>();
    if (!board || !board->IsEmptyCellAvailable()) return ShowGridFull();
    // Played only once a free cell is known, so a refused tap gives the click sound alone.
    if (sound) sound->PlaySound(UI::SoundType::BroomClean);
    if (auto* storage = FindOne<GameStorageHandler>()) storage->MoveItemMiniStorageToBoard(slotData, transform());
}

}  // namespace Orvyn::CoreGame::StorageSystem
