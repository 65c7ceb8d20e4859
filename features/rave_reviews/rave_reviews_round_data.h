#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "foundation/values/ranges.h"

namespace Orvyn::Feature::RaveReviews {

// Round n's entry of the round table: the smileys it needs and how many items its reward
// draws (a whole number from min inclusive to max exclusive).
struct RaveReviewsRoundWiseData {
    std::int32_t round = 0;
    std::int32_t requiredSmileyCount = 0;
    CoreGame::FloatRange rewardItemCountRange;
};
MZ_JSON_RECORD(RaveReviewsRoundWiseData, round, requiredSmileyCount, rewardItemCountRange)

// One row of a smiley table: orders whose difficulty lies in the range (both ends included)
// carry smileyCount smileys.
struct TierWiseSmileyData {
    CoreGame::FloatRange orderDifficultyRange;
    std::int32_t smileyCount = 0;
};
MZ_JSON_RECORD(TierWiseSmileyData, orderDifficultyRange, smileyCount)

// Where the round reward draws from: the first orders picked by their difficulty, then the
// item levels of their chains.
struct RaveReviewsRewardConfig {
    std::int32_t orderCompleteCount = 0;
    CoreGame::FloatRange orderCompleteDifficultyRange;
    CoreGame::FloatRange rewardItemTierRange;
};
MZ_JSON_RECORD(RaveReviewsRewardConfig, orderCompleteCount, orderCompleteDifficultyRange, rewardItemTierRange)

}  // namespace Orvyn::Feature::RaveReviews
