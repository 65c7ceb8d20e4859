#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/base_purchase_data_so.h"

namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer {

// One pack of a buy-one-get-one offer: what it grants, in display and grant order, and how its
// button is paid. The purchase data is named by its data address ("purchases/bogo_pack_one"),
// as a chain names its items, and may be an asset of any purchase kind.
struct BuyOneGetOneOfferPackData {
    std::vector<Foundation::RewardData> rewardDatas;
    std::string basePurchaseDataSO;

    // The rewards become new records of these, in their order; what the pack held before goes.
    void SetReward(const std::vector<Foundation::RewardPlayerData>& rewards);
    // The purchase data asset the address names; empty when none is named, or when the address
    // names no purchase data (which the asset store logs).
    Engine::Ref<CommonPurchaseSystem::BasePurchaseDataSO> PurchaseData() const;
};
MZ_JSON_RECORD(BuyOneGetOneOfferPackData, rewardDatas, basePurchaseDataSO)

}  // namespace Orvyn::Events::IAPOffer::BuyOneGetOneOffer
