/*
 * Mirrors the model's slots in the bar and the screen, with the index in storageSlotList matching
 * the slot index. Init comes first, then GenerateSlots builds the pairs, and later additions and
 * removals shift item views between pairs instead of redrawing every slot. Filled pairs are
 * expected to stand together at the front, so the first empty pair marks the end of the items.
 * Calls for a view that was not found are skipped.
 */
#include "economy/storage/storage_view.h"

#include "board/items/base_item.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame::StorageSystem {

void StorageView::Init() {
    _storageMiniView = FindOne<StorageMiniView>();
    _storageMainView = FindOne<StorageMainView>();
    if (!_storageMiniView || !_storageMainView)
        Engine::Log::Warning("[StorageView] The storage bar or the storage screen is missing; only the other shows the slots.");
    // The old pairs go before the two views clear their slots, so the list does not keep pairs
    // from the previous set-up.
    storageSlotList.clear();
    if (StorageMiniView* mini = MiniView()) mini->ClearSlots();
    if (StorageMainView* main = MainView()) main->ClearSlots();
}

void StorageView::GenerateSlots(const StorageHandler& slots) {
    for (const auto& slot : slots.SlotDataList()) GenerateSlot(*slot);
}

// The returned reference points into the vector, so generating another slot may invalidate it.
StorageSlot& StorageView::GenerateSlot(SlotData& slot) {
    StorageSlot pair;
    if (StorageMainView* main = MainView()) pair.mainStorageSlotView = main->GenerateSlot(slot);
    if (StorageMiniView* mini = MiniView()) pair.miniStorageSlotView = mini->GenerateSlot(slot);
    storageSlotList.push_back(pair);
    return storageSlotList.back();
}

std::int32_t StorageView::FirstEmptyPair() const {
    for (std::size_t i = 0; i < storageSlotList.size(); ++i)
        if (storageSlotList[i].IsEmpty()) return static_cast<std::int32_t>(i);
    // With no empty pair the result equals the list size, which callers must not use as an index.
    return static_cast<std::int32_t>(storageSlotList.size());
}

void StorageView::AddItemByIndex(std::int32_t target, BaseItem* item) {
    // Taken before any view moves, because emptiness is read from the pictures and not from the
    // model.
    const std::int32_t empty = FirstEmptyPair();
    const auto count = static_cast<std::int32_t>(storageSlotList.size());
    if (StorageMiniView* mini = MiniView()) mini->ActivateSlot();
    std::int32_t index = empty;
    // A target at or past the first empty pair needs no shift; the item then uses that empty pair.
    if (target >= 0 && target < empty && empty < count) {
        // The spare views are remembered here because the loop overwrites this pair's references
        // first.
        StorageSlotItemView* miniAside = storageSlotList[static_cast<std::size_t>(empty)].MiniItemView();
        StorageSlotItemView* mainAside = storageSlotList[static_cast<std::size_t>(empty)].MainItemView();
        // Runs from the back so that no view is overwritten before it is passed on. With target 1
        // and empty 3, pair 3 takes the views of pair 2 and pair 2 those of pair 1; pair 1 then
        // gets the spare views.
        for (std::int32_t i = empty; i > target; --i)
            storageSlotList[static_cast<std::size_t>(i)].UpdateReference(storageSlotList[static_cast<std::size_t>(i - 1)]);
        storageSlotList[static_cast<std::size_t>(target)].UpdateReference(miniAside, mainAside);
        index = target;
    }
    // Reached with index equal to count when every pair is filled, so nothing is drawn.
    if (index < 0 || index >= count) return;
    if (item) {
        if (StorageMiniView* mini = MiniView()) item->transform()->SetPosition(mini->transform()->position());
    }
    // Only this pair is drawn anew; the shifted views still show their items.
    storageSlotList[static_cast<std::size_t>(index)].SetItemView();
    // The bar pages to the item just stored, so the player sees where it went.
    if (StorageMiniView* mini = MiniView()) mini->ScrollToSlot(index);
}

void StorageView::RemoveItem(std::int32_t index) {
    const std::int32_t empty = FirstEmptyPair();
    if (StorageMiniView* mini = MiniView()) mini->DeactivateSlot();
    if (index < 0 || index >= empty) return;
    // The last item leaves no gap, so clearing its views is enough.
    if (index == empty - 1) {
        storageSlotList[static_cast<std::size_t>(index)].RemoveItem();
        return;
    }
    StorageSlotItemView* miniAside = storageSlotList[static_cast<std::size_t>(index)].MiniItemView();
    StorageSlotItemView* mainAside = storageSlotList[static_cast<std::size_t>(index)].MainItemView();
    // Closes the gap from the front. With four items and index 1, pair 1 takes the views of pair 2
    // and pair 2 those of pair 3; pair 3 then receives the views set aside and hides them.
    for (std::int32_t i = index; i <= empty - 2; ++i)
        storageSlotList[static_cast<std::size_t>(i)].UpdateReference(storageSlotList[static_cast<std::size_t>(i + 1)]);
    StorageSlot& last = storageSlotList[static_cast<std::size_t>(empty - 1)];
    last.UpdateReference(miniAside, mainAside);
    last.RemoveItem();
}

// Draws in place without shifting, as the slot already knows its index.
void StorageView::LoadItem(SlotData& slot) {
    if (slot.SlotIndex < 0 || slot.SlotIndex >= static_cast<std::int32_t>(storageSlotList.size())) return;
    storageSlotList[static_cast<std::size_t>(slot.SlotIndex)].SetItemView();
    if (StorageMiniView* mini = MiniView()) mini->ActivateSlot();
}

void StorageView::RefreshStorage() {
    for (StorageSlot& pair : storageSlotList)
        if (!pair.IsEmpty()) pair.Refresh();
}

void StorageView::UpdateSingleSlotPurchaseUI(bool shown, std::int32_t cost) {
    if (StorageMainView* main = MainView()) main->UpdateSingleSlotPurchaseUI(shown, cost);
}

void StorageView::SetIAPIconState(bool shown) {
    if (StorageMainView* main = MainView()) main->SetIAPIconState(shown);
}

void StorageView::SetPackPopup(const StoragePackIAPOfferSO& offer) {
    if (StorageMainView* main = MainView()) main->SetPackPopup(offer);
}

void StorageView::HideMainView() {
    if (StorageMainView* main = MainView()) main->HideView();
}

void StorageView::OnSearchClick() {
    if (StorageMainView* main = MainView()) main->ShowView();
}

}  // namespace Orvyn::CoreGame::StorageSystem
