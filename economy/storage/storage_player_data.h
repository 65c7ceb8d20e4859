#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::CoreGame::StorageSystem {

// One occupied slot as saved: the item's id and its own record, as a text inside the record.
struct StorageSlotData {
    std::string itemId;
    std::string data;
};
MZ_JSON_RECORD(StorageSlotData, itemId, data)

// The stored items, entry i being slot i.
struct StorageData {
    std::vector<StorageSlotData> storageSlotDatas;
};
MZ_JSON_RECORD(StorageData, storageSlotDatas)

// The storage's saved record, kept as the storage member of the core gameplay record, so it
// travels with the board to the cloud.
struct StoragePlayerData {
    StorageData storageData;
    // Slots owned: free ones, ones bought with currency and ones bought in packs.
    std::int32_t CurrentSlotCount = 0;
    // How many slots were bought with currency: the index into the single-slot price table.
    std::int32_t SingleSlotCostIndex = 0;
    // The one-time conversion of older saves has run.
    bool IsOldItemGiven = false;
    // Older saves' flag: one paid slot pack was bought.
    bool IsSlotIapPurchased = false;
    // Paid slot packs bought, which is also the index of the next pack.
    std::int32_t iapSlotPurchaseCount = 0;
    // The local calendar day on which the storage pack last opened by itself.
    Engine::DateTime lastAutoOpenIAPPackDate = Engine::DateTime::MinValue();

    std::int32_t GetEmptyStorageSlotCount() const {
        return CurrentSlotCount - static_cast<std::int32_t>(storageData.storageSlotDatas.size());
    }
};
MZ_JSON_RECORD(StoragePlayerData, storageData, CurrentSlotCount, SingleSlotCostIndex, IsOldItemGiven,
               IsSlotIapPurchased, iapSlotPurchaseCount, lastAutoOpenIAPPackDate)

}  // namespace Orvyn::CoreGame::StorageSystem
