#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/storage/slot_data.h"

namespace Orvyn::CoreGame::StorageSystem {

// The row of slots. The occupied slots always form a prefix of the row: an insert pushes the
// later items one slot on, a removal pulls them one slot back.
class StorageHandler {
public:
    std::vector<std::unique_ptr<SlotData>>& SlotDataList() { return _slotDataList; }
    const std::vector<std::unique_ptr<SlotData>>& SlotDataList() const { return _slotDataList; }
    std::int32_t SlotCount() const { return static_cast<std::int32_t>(_slotDataList.size()); }
    SlotData* SlotAt(std::int32_t index) const;

    // Index of the first empty slot, or the slot count when every slot holds an item.
    std::int32_t FirstEmptyIndex() const;
    bool IsSlotAvailable() const { return FirstEmptyIndex() < SlotCount(); }
    std::int32_t OccupiedCount() const { return FirstEmptyIndex(); }

    // Appends an empty slot with the next index.
    SlotData* AddSlot();
    // Inserts at the target; a target beyond the occupied prefix lands at its end. Returns
    // the index the item went to, or -1 when every slot is full (nothing changes).
    std::int32_t AddItemByIndex(std::int32_t target, IStorageItem* item);
    // Takes the item out of the slot and closes the gap; none for an empty or unknown slot.
    IStorageItem* RemoveItem(std::int32_t index);
    // The first occupied slot holding that item, or -1.
    std::int32_t IndexOf(const IStorageItem* item) const;

private:
    std::vector<std::unique_ptr<SlotData>> _slotDataList;
};

}  // namespace Orvyn::CoreGame::StorageSystem
