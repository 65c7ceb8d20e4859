#pragma once

#include <cstdint>
#include <vector>

#include "features/daily_reward/daily_reward_data_so.h"

namespace Orvyn::Feature::DailyReward {

// The calendar popup as the manager drives it; found in the scene library on use. Without one
// the manager logs and goes on: the calendar is kept and claims still work.
class IDailyRewardPopup {
public:
    virtual ~IDailyRewardPopup() = default;
    // The days of the current set and today's index in them.
    virtual void SetView(const std::vector<DailyRewardData>& dailyRewardDatas, std::int32_t currentDay) = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
};

}  // namespace Orvyn::Feature::DailyReward
