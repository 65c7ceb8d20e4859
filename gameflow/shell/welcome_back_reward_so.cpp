/*
 * Builds tiers from their remote form and picks the tier for a day count, relying on the list
 * being in ascending day order.
 */
#include "gameflow/shell/welcome_back_reward_so.h"

#include "gameflow/shell/welcome_back_reward_config_data.h"

namespace Orvyn::CoreGame {

WelcomeBackRewardData::WelcomeBackRewardData(const WelcomeBackRewardSetConfigData& config)
    : minimumOfflineDay(config.minimumOfflineDay) {
    for (const Foundation::RewardPlayerData& reward : config.rewardDataList) rewardDataList.emplace_back(reward);
}

const std::vector<Foundation::RewardData>& WelcomeBackRewardSO::GetEligibleRewards(std::int32_t offlineDay) const {
    static const std::vector<Foundation::RewardData> none;
    const auto& tiers = welcomeBackRewardDataList;
    if (tiers.empty() || offlineDay < tiers.front().minimumOfflineDay) return none;
    if (offlineDay >= tiers.back().minimumOfflineDay) return tiers.back().rewardDataList;
    // With minimums 3, 7 and 14, a count of 9 stops at i = 2, as 14 > 9, and gives the tier of 7.
    for (size_t i = 1; i < tiers.size(); ++i)
        if (tiers[i].minimumOfflineDay > offlineDay) return tiers[i - 1].rewardDataList;
    return tiers.back().rewardDataList;
}

}  // namespace Orvyn::CoreGame
