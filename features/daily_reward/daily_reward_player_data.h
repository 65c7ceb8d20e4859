#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DailyReward {

// One day of the player's copy of the current set.
struct DayRewardPlayerData {
    std::vector<Foundation::RewardPlayerData> rewardPlayerDatas;
};
MZ_JSON_RECORD(DayRewardPlayerData, rewardPlayerDatas)

// The saved calendar ("DailyRewardDataManager"): JSON keys are the field names, in this order.
// The days shown and paid are the record's copy of the set, taken when the set began, so a
// configuration change reaches a player only at the start of a set.
struct DailyRewardPlayerData {
    // Days of the current set already claimed: the index of the next day to claim.
    std::int32_t lastClaimedDay = 0;
    // A reward may be claimed today (set at the first start of a calendar day).
    bool IsRewardReady = false;
    std::int32_t dailyRewardDataSetIndex = 0;
    // The game clock's date of the last claim at midnight, as the culture's default date and
    // time text; none before the first claim.
    std::optional<std::string> lastClaimDate;
    std::vector<DayRewardPlayerData> dailyRewardDayDatas;
};
MZ_JSON_RECORD(DailyRewardPlayerData, lastClaimedDay, IsRewardReady, dailyRewardDataSetIndex, lastClaimDate,
               dailyRewardDayDatas)

}  // namespace Orvyn::Feature::DailyReward
