#pragma once

#include <cstdint>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::PuzzleMaster {

// The game's cached copy of one goal of the day: its place in the SDK's list, the target and
// reveal setting copied when the cache is built, and its rewards parsed once. The claim state
// is never copied: it is read live from the SDK's goal of the same index.
struct PuzzleMasterGoalData {
    std::int32_t goalId = 0;
    std::int32_t Target = 0;
    std::int32_t UIReveal = 0;
    std::vector<Foundation::RewardData> parsedRewards;
};

// The SDK's claim states.
inline constexpr std::int32_t kGoalLocked = 0;
inline constexpr std::int32_t kGoalClaimable = 1;
inline constexpr std::int32_t kGoalClaimed = 2;

}  // namespace Orvyn::Feature::PuzzleMaster
