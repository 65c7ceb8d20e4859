#pragma once

#include <functional>

#include "features/star_pass/star_pass_player_data.h"

namespace Orvyn::Feature::StarPass {

// The end of a pass offers the chef pass one last time to a free player with unclaimed
// rewards. A UI::BaseView found in the scene library; the end flow hands it the record and
// the action its hide runs (the unclaimed-rewards step), then queues it in the automatic popup
// queue, whose turn runs ShowView.
class IStarPassLastChanceView {
public:
    virtual ~IStarPassLastChanceView() = default;
    virtual void SetData(const StarPassPlayerData& record, std::function<void()> hideAction) = 0;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::Feature::StarPass
