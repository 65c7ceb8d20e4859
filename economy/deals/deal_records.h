#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/purchase_data_ref.h"
#include "purchases/purchase_data/purchase_type.h"

namespace Orvyn::CoreGame::DailyDeals {

// How a deal slot's item is paid for; decides the earn type of what it grants.
using CommonPurchaseSystem::PurchaseType;

// One deal a slot can draw: its id is unique within the slot's list. Its purchase data is the
// payment asset of the slot's kind: a currency price for a currency slot, a store product for a
// store slot, the free or advert asset (or, in older records, nothing) for the other two.
struct DailyDealInfo {
    std::string dealId;
    std::int32_t stock = 0;
    Foundation::RewardData rewardData;
    CommonPurchaseSystem::PurchaseDataRef purchaseDataSO;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(DailyDealInfo, dealId, stock, rewardData, purchaseDataSO, probability)

// The saved state of one slot's deal.
struct DealPlayerData {
    std::string dealId;
    std::int32_t remainStock = 0;

    bool IsDealPurchasable() const { return remainStock > 0; }
};
MZ_JSON_RECORD(DealPlayerData, dealId, remainStock)

}  // namespace Orvyn::CoreGame::DailyDeals
