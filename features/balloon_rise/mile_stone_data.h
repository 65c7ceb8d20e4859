#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::BalloonRise {

// One milestone of the road: its level (1-based, its place in the set's list), the total points
// that reach it, and what it pays.
struct MileStoneData {
    std::int32_t milestoneLevel = 0;
    std::int32_t milestoneValue = 0;
    std::vector<Foundation::RewardData> rewardDataList;

    MileStoneData() = default;
    MileStoneData(std::int32_t level, std::int32_t value, std::vector<Foundation::RewardData> rewards)
        : milestoneLevel(level), milestoneValue(value), rewardDataList(std::move(rewards)) {}

    std::int32_t MilestoneLevel() const { return milestoneLevel; }
    std::int32_t MilestonePoint() const { return milestoneValue; }
    // A copy: a caller that merges or edits the rewards never touches the set.
    std::vector<Foundation::RewardData> RewardDataList() const { return rewardDataList; }
};
MZ_JSON_RECORD(MileStoneData, milestoneLevel, milestoneValue, rewardDataList)

}  // namespace Orvyn::Events::BalloonRise
