#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

struct WelcomeBackRewardSetConfigData;

// One tier: its rewards go to a player away for at least minimumOfflineDay whole days.
struct WelcomeBackRewardData {
    std::vector<Foundation::RewardData> rewardDataList;
    std::int32_t minimumOfflineDay = 0;

    WelcomeBackRewardData() = default;
    explicit WelcomeBackRewardData(const WelcomeBackRewardSetConfigData& config);
};
MZ_JSON_RECORD(WelcomeBackRewardData, rewardDataList, minimumOfflineDay)

// The welcome-back tiers, in ascending minimumOfflineDay; remote configuration overwrites them.
class WelcomeBackRewardSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "shell/WelcomeBackRewardData";

    bool isEnable = true;
    // The lowest current level at which the reward is given.
    std::int32_t unlockLevel = 0;
    std::vector<WelcomeBackRewardData> welcomeBackRewardDataList;

    // The rewards of the last tier whose minimum the day count reaches (the tier's own list);
    // empty below the first tier or without tiers.
    const std::vector<Foundation::RewardData>& GetEligibleRewards(std::int32_t offlineDay) const;
    bool HasAvailableReward(std::int32_t offlineDayCount) const { return !GetEligibleRewards(offlineDayCount).empty(); }

    MZ_JSON_RECORD_INTRUSIVE(WelcomeBackRewardSO, isEnable, unlockLevel, welcomeBackRewardDataList)

    static void RegisterType() { Engine::DataAssets::Register<WelcomeBackRewardSO>(); }
};

}  // namespace Orvyn::CoreGame
