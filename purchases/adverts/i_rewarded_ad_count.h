#pragma once

namespace Orvyn::CoreGame::Plugin::Ad {

// The lifetime and level-wise rewarded advert counts of the analytics record; each increase is
// saved. Found in the scene library; without one nothing is counted.
class IRewardedAdCount {
public:
    virtual ~IRewardedAdCount() = default;
    virtual void IncreaseRewardedAdCount() = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
