#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/purchase_type.h"

namespace Orvyn::CoreGame::DailyDeals {

// How a deal slot's item is paid for; decides the earn type of what it grants.
using CommonPurchaseSystem::PurchaseType;

// The payment of a slot's kind: a store product (IAP slots) or a currency price (currency
// slots); free and advert slots use neither.
struct BasePurchaseDataSO {
    std::string PackId;
    Foundation::RewardData currencyData;
};

// One deal a slot can draw: its id is unique within the slot's list.
struct DailyDealInfo {
    std::string dealId;
    std::int32_t stock = 0;
    Foundation::RewardData rewardData;
    BasePurchaseDataSO purchaseDataSO;
    std::int32_t probability = 0;
};

// The saved state of one slot's deal.
struct DealPlayerData {
    std::string dealId;
    std::int32_t remainStock = 0;

    bool IsDealPurchasable() const { return remainStock > 0; }
};
MZ_JSON_RECORD(DealPlayerData, dealId, remainStock)

}  // namespace Orvyn::CoreGame::DailyDeals
