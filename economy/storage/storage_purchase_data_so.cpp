/*
 * Answers price lookups for slots bought with currency and registers the storage's configuration
 * asset. GetCost relies on GetSingleSlotData, so both clamp the index alike.
 */
#include "economy/storage/storage_purchase_data_so.h"

#include "purchases/purchase_data/purchase_data_assets.h"

namespace Orvyn::CoreGame::StorageSystem {

std::optional<Foundation::RewardData> SingleSlotCostDataSO::GetSingleSlotData(std::int32_t index) const {
    if (singleSlotCostDatas.empty()) return std::nullopt;
    const auto last = static_cast<std::int32_t>(singleSlotCostDatas.size()) - 1;
    // With three prices, index -1 gives entry 0 and index 7 gives entry 2.
    return singleSlotCostDatas[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}

std::int32_t SingleSlotCostDataSO::GetCost(std::int32_t index) const {
    const auto entry = GetSingleSlotData(index);
    // An empty table gives a cost of 0.
    return entry ? entry->quantity : 0;
}

void StoragePurchaseDataSO::Register() {
    Engine::DataAssets::Register<StoragePurchaseDataSO>();
    // The packs name their store products' assets.
    CommonPurchaseSystem::PurchaseDataAssets::Register();
}

}  // namespace Orvyn::CoreGame::StorageSystem
