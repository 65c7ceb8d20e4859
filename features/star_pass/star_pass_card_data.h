#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::StarPass {

// One level of a ladder: the points that complete this level alone (not cumulative), and the
// reward of each track. Levels are the 0-based positions of the cards; the player sees + 1.
struct StarPassCardData {
    std::int32_t targetPoint = 0;
    Foundation::RewardData freeRewardData;
    Foundation::RewardData premiumRewardData;
};
MZ_JSON_RECORD(StarPassCardData, targetPoint, freeRewardData, premiumRewardData)

}  // namespace Orvyn::Feature::StarPass
