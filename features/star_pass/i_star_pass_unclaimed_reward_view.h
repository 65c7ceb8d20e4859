#pragma once

#include <functional>

#include "features/star_pass/star_pass_player_data.h"

namespace Orvyn::Feature::StarPass {

// The end of a pass hands out every reached but unclaimed reward with one button, then runs
// the end action (the pass's end); the claims are not recorded, the pass is ended instead. A
// UI::BaseView found in the scene library, queued like the last-chance view.
class IStarPassUnclaimedRewardView {
public:
    virtual ~IStarPassUnclaimedRewardView() = default;
    virtual void SetData(const StarPassPlayerData& record, std::function<void()> endPass) = 0;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::Feature::StarPass
