#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/rave_reviews/rave_reviews_round_data.h"

namespace Orvyn::CoreGame::RemoteConfig {

// One payer group's block of a variant row; the keys are the remote value's
// ("happyCustomerRoundWiseDataList", "happyCustomerRewardConfig").
struct RaveReviewsPayerWiseData {
    bool isPayingUser = false;
    bool isEnable = false;
    std::int32_t unlockAtLevel = 0;
    std::int32_t unlockAtDay = 0;
    std::vector<Feature::RaveReviews::RaveReviewsRoundWiseData> happyCustomerRoundWiseDataList;
    std::vector<Feature::RaveReviews::TierWiseSmileyData> smileyDataForResetRounds;
    std::vector<Feature::RaveReviews::TierWiseSmileyData> smileyDataForLevelChange;
    Feature::RaveReviews::RaveReviewsRewardConfig happyCustomerRewardConfig;
};
MZ_JSON_RECORD(RaveReviewsPayerWiseData, isPayingUser, isEnable, unlockAtLevel, unlockAtDay,
               happyCustomerRoundWiseDataList, smileyDataForResetRounds, smileyDataForLevelChange,
               happyCustomerRewardConfig)

// One A/B variant row; the payer list's key is spelt with three p's, as the remote value has it.
struct RaveReviewsConfigData {
    std::string ABTestType;
    std::vector<RaveReviewsPayerWiseData> happpyCustomerPayerWiseDataList;
};
MZ_JSON_RECORD(RaveReviewsConfigData, ABTestType, happpyCustomerPayerWiseDataList)

}  // namespace Orvyn::CoreGame::RemoteConfig
