#pragma once

#include <string>

namespace Orvyn::Feature::DailyReward {

// The daily reward's analytics event, found in the scene library; while no handler is
// registered it is not sent.
class IDailyRewardAnalyticsHandler {
public:
    virtual ~IDailyRewardAnalyticsHandler() = default;
    // "Free" for the plain claim, "Ad" for the doubled one.
    virtual void Daily_Bonus_Claimed(const std::string& rewardType) = 0;
};

}  // namespace Orvyn::Feature::DailyReward
