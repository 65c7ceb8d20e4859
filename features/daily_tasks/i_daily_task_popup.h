#pragma once

namespace Orvyn::Feature::DailyTask {

class DailyTaskVirtualSet;

// The daily task popup as the manager drives it; found in the scene library on use. Without
// one the manager logs and goes on, its model unchanged.
class IDailyTaskPopup {
public:
    virtual ~IDailyTaskPopup() = default;
    // Every loaded or new day set; the set lives until the next SetView or the pass end.
    virtual void SetView(DailyTaskVirtualSet& set) = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // The star-pass mark and the task mark.
    virtual void SetNotificationIcon(bool passDot, bool taskDot) = 0;
    // The daily-task premium pass was just bought: the rows refresh.
    virtual void OnPremiumTaskPurchaseSucess() = 0;
};

}  // namespace Orvyn::Feature::DailyTask
