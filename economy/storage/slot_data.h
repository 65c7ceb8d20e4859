#pragma once

#include <cstdint>

#include "board/items/capabilities/i_storage_item.h"

namespace Orvyn::CoreGame::StorageSystem {

// One slot of the live storage: its fixed place in the row and the item it holds, if any.
class SlotData {
public:
    explicit SlotData(std::int32_t slotIndex) : SlotIndex(slotIndex) {}

    const std::int32_t SlotIndex;
    bool IsEmpty = true;
    IStorageItem* StorageItem = nullptr;

    void AddItem(IStorageItem* item) {
        StorageItem = item;
        IsEmpty = false;
    }
    void RemoveItem() {
        StorageItem = nullptr;
        IsEmpty = true;
    }
};

}  // namespace Orvyn::CoreGame::StorageSystem
