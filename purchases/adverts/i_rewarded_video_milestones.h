#pragma once

namespace Orvyn::CoreGame::Plugin::Ad {

// The marketing handler's count of watched videos, which sends its milestone events. Found in
// the scene library; without one nothing is counted.
class IRewardedVideoMilestones {
public:
    virtual ~IRewardedVideoMilestones() = default;
    virtual void RewardedVideoWatched() = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
