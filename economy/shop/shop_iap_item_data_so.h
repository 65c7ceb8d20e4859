#pragma once

#include <string>
#include <vector>

#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::CoreGame::Economy {

// One real-money pack: its store product and its rewards per shop variant.
struct ShopIAPItemDataSO {
    CommonPurchaseSystem::IAPPurchaseDataRef iAPPurchaseDataSO;
    std::vector<Foundation::RewardData> rewardDatas;
    std::vector<Foundation::RewardData> rewardDatasShopAB1;
    std::vector<Foundation::RewardData> rewardDatasShopAB2;
    std::vector<Foundation::RewardData> rewardDatasShopAB3;

    // The rewards of the variant; an unknown variant reads the control rewards.
    const std::vector<Foundation::RewardData>& RewardDatas(const std::string& shopConfigType) const {
        if (shopConfigType == "AB1") return rewardDatasShopAB1;
        if (shopConfigType == "AB2") return rewardDatasShopAB2;
        if (shopConfigType == "AB3") return rewardDatasShopAB3;
        return rewardDatas;
    }
    // The product id in effect for the player's shop variant; empty without a product.
    std::string PackId() const { return iAPPurchaseDataSO.PackId(); }
};

}  // namespace Orvyn::CoreGame::Economy
