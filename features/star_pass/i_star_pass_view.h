#pragma once

#include <cstdint>

namespace Orvyn::Feature::StarPass {

// The star pass window, found in the scene library on use. It alone turns pending points into
// levels with its fill animation. A window that is a UI::BaseView can wait in the automatic
// popup queue (the tutorial queues it); without a window nothing is shown and the pass runs on.
class IStarPassView {
public:
    virtual ~IStarPassView() = default;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // The premium track was bought: its cards unlock.
    virtual void UnlockPremiumCards() = 0;
    // The dots of the window: rewards to claim, daily tasks to claim.
    virtual void SetNotificationIcon(bool rewardDot, bool taskDot) = 0;
};

}  // namespace Orvyn::Feature::StarPass
