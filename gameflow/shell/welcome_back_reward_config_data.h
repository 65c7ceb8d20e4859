#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The remote form of one welcome-back tier.
struct WelcomeBackRewardSetConfigData {
    std::int32_t minimumOfflineDay = 0;
    std::vector<Foundation::RewardPlayerData> rewardDataList;
};
MZ_JSON_RECORD(WelcomeBackRewardSetConfigData, minimumOfflineDay, rewardDataList)

// The welcome-back remote configuration value.
struct WelcomeBackRewardConfigData {
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::vector<WelcomeBackRewardSetConfigData> welcomeBackRewardSetDataList;
};
MZ_JSON_RECORD(WelcomeBackRewardConfigData, isEnable, unlockLevel, welcomeBackRewardSetDataList)

}  // namespace Orvyn::CoreGame
