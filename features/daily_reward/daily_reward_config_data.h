#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::RemoteConfig {

// One day of a configured set: its rewards {rewardId, quantity, duration}.
struct DailyRewardDataConfigData {
    std::vector<Foundation::RewardPlayerData> rewards;
};
MZ_JSON_RECORD(DailyRewardDataConfigData, rewards)

struct DailyRewardDataSetConfigData {
    std::vector<DailyRewardDataConfigData> dayRewardDatas;
};
MZ_JSON_RECORD(DailyRewardDataSetConfigData, dayRewardDatas)

// One row of the daily reward's remote configuration, for one A/B variant ("CONTROL", "AB1",
// ...). A missing key leaves the type's default (off, level 0, no reset, no sets).
struct DailyRewardConfigData {
    // The variant's name, plain text on the wire.
    std::string ABTestType;
    bool isDailyRewardEnabled = false;
    std::int32_t unlockLevel = 0;
    bool resetOnMissedDay = false;
    std::vector<DailyRewardDataSetConfigData> dailyRewardDataSet;

    KestrunFramework::ComponentId ABTestTypeId() const { return KestrunFramework::ComponentId(ABTestType); }
    void SetABTestTypeId(const KestrunFramework::ComponentId& typeId) { ABTestType = typeId.stringId; }
};
MZ_JSON_RECORD(DailyRewardConfigData, ABTestType, isDailyRewardEnabled, unlockLevel, resetOnMissedDay,
               dailyRewardDataSet)

}  // namespace Orvyn::CoreGame::RemoteConfig
