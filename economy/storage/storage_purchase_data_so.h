#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::CoreGame::StorageSystem {

// Prices of the slots bought with currency: entry i is the price of the (i+1)-th one, and
// the last price repeats past the end of the table.
struct SingleSlotCostDataSO {
    std::vector<Foundation::RewardData> singleSlotCostDatas;

    // None for an empty table.
    std::optional<Foundation::RewardData> GetSingleSlotData(std::int32_t index) const;
    std::int32_t GetCost(std::int32_t index) const;
};
MZ_JSON_RECORD(SingleSlotCostDataSO, singleSlotCostDatas)

// A paid slot pack of the storage screen; its store product is named by the product's asset.
struct StorageIAPSlotPurchaseDataSO {
    CommonPurchaseSystem::IAPPurchaseDataRef iAPPurchaseDataSO;
    std::int32_t noOfSlot = 0;
};
MZ_JSON_RECORD(StorageIAPSlotPurchaseDataSO, iAPPurchaseDataSO, noOfSlot)

// The storage pack: slots and gems for one store product. Its switch, slots and gems are
// replaced from remote configuration when the board is set up.
struct StoragePackIAPOfferSO {
    bool isEnable = false;
    CommonPurchaseSystem::IAPPurchaseDataRef iAPPurchaseDataSO;
    std::int32_t noOfSlot = 0;
    Foundation::RewardData gemReward;

    const Foundation::RewardData& GemReward() const { return gemReward; }
};
MZ_JSON_RECORD(StoragePackIAPOfferSO, isEnable, iAPPurchaseDataSO, noOfSlot, gemReward)

// The storage's slot configuration.
class StoragePurchaseDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "economy/storage_purchase";

    SingleSlotCostDataSO singleSlotCostDataSO;
    std::vector<StorageIAPSlotPurchaseDataSO> storageIAPSlotPurchaseDataSOs;
    StoragePackIAPOfferSO storagePackIAPOfferSO;
    // Slots of a new player.
    std::int32_t freeSlotCount = 5;
    // Capacity reachable with currency before any paid slot pack.
    std::int32_t maxNormalSlotCount = 30;

    static void Register();
};
MZ_JSON_RECORD(StoragePurchaseDataSO, singleSlotCostDataSO, storageIAPSlotPurchaseDataSOs, storagePackIAPOfferSO,
               freeSlotCount, maxNormalSlotCount)

}  // namespace Orvyn::CoreGame::StorageSystem
