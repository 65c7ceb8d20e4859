#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// The diamond dash's remote value, one JSON object; keys are the field names. Each pack's
// reward is given for the control shop group and for "AB1", "AB2" and "AB3"; the benefit
// percentage is shown on pack two.
struct DiamondDashOfferConfigData {
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    Foundation::RewardPlayerData packOneReward;
    Foundation::RewardPlayerData packOneRewardShopAB1;
    Foundation::RewardPlayerData packOneRewardShopAB2;
    Foundation::RewardPlayerData packOneRewardShopAB3;
    std::int32_t packTwoBenefitPercentage = 0;
    Foundation::RewardPlayerData packTwoReward;
    Foundation::RewardPlayerData packTwoRewardShopAB1;
    Foundation::RewardPlayerData packTwoRewardShopAB2;
    Foundation::RewardPlayerData packTwoRewardShopAB3;

    // The pack's reward in the shop group: "AB1", "AB2" and "AB3" take their own, any other
    // name ("CONTROL" included) the plain one.
    const Foundation::RewardPlayerData& PackOneReward(const std::string& shopConfigType) const {
        return ForShop(shopConfigType, packOneReward, packOneRewardShopAB1, packOneRewardShopAB2, packOneRewardShopAB3);
    }
    const Foundation::RewardPlayerData& PackTwoReward(const std::string& shopConfigType) const {
        return ForShop(shopConfigType, packTwoReward, packTwoRewardShopAB1, packTwoRewardShopAB2, packTwoRewardShopAB3);
    }

private:
    static const Foundation::RewardPlayerData& ForShop(const std::string& shop,
                                                       const Foundation::RewardPlayerData& plain,
                                                       const Foundation::RewardPlayerData& ab1,
                                                       const Foundation::RewardPlayerData& ab2,
                                                       const Foundation::RewardPlayerData& ab3) {
        if (shop == "AB1") return ab1;
        if (shop == "AB2") return ab2;
        if (shop == "AB3") return ab3;
        return plain;
    }
};
MZ_JSON_RECORD(DiamondDashOfferConfigData, isEnable, unlockLevel, packOneReward, packOneRewardShopAB1,
               packOneRewardShopAB2, packOneRewardShopAB3, packTwoBenefitPercentage, packTwoReward,
               packTwoRewardShopAB1, packTwoRewardShopAB2, packTwoRewardShopAB3)

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
