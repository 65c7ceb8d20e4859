/*
 * Stores items packed from index 0, so the first empty index is also the item count. Insert and
 * removal read it first and shift only the slots between it and their target.
 */
#include "economy/storage/storage_handler.h"

#include <algorithm>

namespace Orvyn::CoreGame::StorageSystem {

SlotData* StorageHandler::SlotAt(std::int32_t index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _slotDataList[static_cast<std::size_t>(index)].get();
}

std::int32_t StorageHandler::FirstEmptyIndex() const {
    for (std::int32_t i = 0; i < SlotCount(); ++i)
        if (_slotDataList[static_cast<std::size_t>(i)]->IsEmpty) return i;
    return SlotCount();
}

SlotData* StorageHandler::AddSlot() {
    // The index is the size before the push; slots are held by pointer, so handed-out addresses
    // survive growth.
    _slotDataList.push_back(std::make_unique<SlotData>(SlotCount()));
    return _slotDataList.back().get();
}

std::int32_t StorageHandler::AddItemByIndex(std::int32_t target, IStorageItem* item) {
    const std::int32_t empty = FirstEmptyIndex();
    if (!item || empty >= SlotCount()) return -1;
    std::int32_t placed = empty;
    if (target >= 0 && target < empty) {
        // Copies from the back so nothing is overwritten: A B C with X at 1 becomes A X B C.
        for (std::int32_t i = empty; i > target; --i) SlotAt(i)->AddItem(SlotAt(i - 1)->StorageItem);
        placed = target;
    }
    SlotAt(placed)->AddItem(item);
    item->OnEnterStorage();
    return placed;
}

IStorageItem* StorageHandler::RemoveItem(std::int32_t index) {
    SlotData* slot = SlotAt(index);
    if (!slot || slot->IsEmpty) return nullptr;
    IStorageItem* item = slot->StorageItem;
    const std::int32_t empty = FirstEmptyIndex();
    // Removing index 0 of A B C gives B C C, then the last copy is cleared.
    for (std::int32_t i = index; i <= empty - 2; ++i) SlotAt(i)->AddItem(SlotAt(i + 1)->StorageItem);
    SlotAt(empty - 1)->RemoveItem();
    item->OnExitStorage();
    return item;
}

std::int32_t StorageHandler::IndexOf(const IStorageItem* item) const {
    for (std::int32_t i = 0; i < FirstEmptyIndex(); ++i)
        if (_slotDataList[static_cast<std::size_t>(i)]->StorageItem == item) return i;
    return -1;
}

}  // namespace Orvyn::CoreGame::StorageSystem
