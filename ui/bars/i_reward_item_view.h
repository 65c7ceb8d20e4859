#pragma once

#include "foundation/values/reward_records.h"

namespace Orvyn::UI {

// What reward lists need of the reward widget of the reward-flight toolkit (RewardItemView,
// not built yet): show one reward. The widget is a scene component; lists show and hide
// its object themselves.
struct IRewardItemView {
    virtual ~IRewardItemView() = default;
    virtual void Init(const Foundation::RewardData& rewardData) = 0;
};

}  // namespace Orvyn::UI
