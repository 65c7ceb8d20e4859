#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::AdPass {

// Shows a claim's rewards, already granted and merged by id, under the title term; onClaimed
// runs once when the player taps them away. Without one in the scene the manager shows the
// common reward popup itself.
class IAdPassRewardPopup {
public:
    virtual ~IAdPassRewardPopup() = default;
    virtual void ShowRewards(const std::string& titleTerm, const std::vector<Foundation::RewardData>& rewards,
                             std::function<void()> onClaimed) = 0;
};

}  // namespace Orvyn::Feature::AdPass
