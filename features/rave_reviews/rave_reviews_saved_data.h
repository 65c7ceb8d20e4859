#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::RaveReviews {

struct OrderSmileyData {
    std::string orderId;
    std::int32_t smileyCount = 0;
};
MZ_JSON_RECORD(OrderSmileyData, orderId, smileyCount)

// The record saved as "RaveReviewsDataManager"; keys are the field names as the game spells
// them ("currentCollectedsmileyCount"). lastSmileyGeneratedLevel 0 means no assignment since
// the feature (re)started; the current round is raveReviewsCompletedCount + 1.
struct RaveReviewsSavedData {
    bool isEventRunning = false;
    bool isPayingUser = false;
    std::int32_t currentCollectedsmileyCount = 0;
    std::int32_t raveReviewsCompletedCount = 0;
    std::vector<OrderSmileyData> orderSmileyDataList;
    std::int32_t lastSmileyGeneratedLevel = 0;
};
MZ_JSON_RECORD(RaveReviewsSavedData, isEventRunning, isPayingUser, currentCollectedsmileyCount,
               raveReviewsCompletedCount, orderSmileyDataList, lastSmileyGeneratedLevel)

}  // namespace Orvyn::Feature::RaveReviews
