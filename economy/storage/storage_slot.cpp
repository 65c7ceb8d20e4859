/*
 * Keeps the two views of one storage slot in step: each call is passed to the screen's slot view
 * and the bar's, and either is skipped while its reference is empty.
 */
#include "economy/storage/storage_slot.h"

namespace Orvyn::CoreGame::StorageSystem {

void StorageSlot::SetItemView() {
    if (auto* view = mainStorageSlotView.get()) view->SetItemView();
    if (auto* view = miniStorageSlotView.get()) view->SetItemView();
}

void StorageSlot::RemoveItem() {
    if (auto* view = mainStorageSlotView.get()) view->OnRemoveItem();
    if (auto* view = miniStorageSlotView.get()) view->OnRemoveItem();
}

void StorageSlot::Refresh() {
    if (auto* view = mainStorageSlotView.get()) view->RefreshView();
    if (auto* view = miniStorageSlotView.get()) view->RefreshView();
}

void StorageSlot::UpdateReference(StorageSlotItemView* miniItemView, StorageSlotItemView* mainItemView) {
    if (auto* view = miniStorageSlotView.get()) view->UpdateReference(miniItemView);
    if (auto* view = mainStorageSlotView.get()) view->UpdateReference(mainItemView);
}

// Hands over the other slot's item views, null where it has none. Both arguments have the same
// type, so swapping them would still compile.
void StorageSlot::UpdateReference(const StorageSlot& other) { UpdateReference(other.MiniItemView(), other.MainItemView()); }

StorageSlotItemView* StorageSlot::MiniItemView() const {
    const auto* view = miniStorageSlotView.get();
    return view ? view->storageSlotItemView.get() : nullptr;
}

StorageSlotItemView* StorageSlot::MainItemView() const {
    const auto* view = mainStorageSlotView.get();
    return view ? view->storageSlotItemView.get() : nullptr;
}

bool StorageSlot::IsEmpty() const {
    // The bar's item view alone decides; without one the slot counts as empty, whatever the
    // screen's view shows.
    const StorageSlotItemView* view = MiniItemView();
    return !view || !view->IsViewActive();
}

}  // namespace Orvyn::CoreGame::StorageSystem
