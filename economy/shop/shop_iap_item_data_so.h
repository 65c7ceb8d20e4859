#pragma once

#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::Economy {

// One real-money pack: its store product and its rewards per shop variant.
struct ShopIAPItemDataSO {
    std::string PackId;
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
};

}  // namespace Orvyn::CoreGame::Economy
