#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::FoodTruckEvent {

// A won race's place and rewards. The tap to claim plays the rewards' flights and then runs the
// registered claim action once (FoodTruckEventHandler::ClaimRankReward, which grants them and
// closes the race), then hides.
class IFoodTruckRankView {
public:
    virtual ~IFoodTruckRankView() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void RegisterTapToClaimAction(std::function<void()> tapToClaimAction) = 0;
    virtual void ShowView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewardDatas) = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
