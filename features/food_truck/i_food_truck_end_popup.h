#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::FoodTruckEvent {

// The end of the event: "Try harder next time!" when isPlayerFail, else "The contest will be
// back again with more challenges!"; its close hides it and calls ResetEvent.
class IFoodTruckEndPopup {
public:
    virtual ~IFoodTruckEndPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void ShowPopup(bool isPlayerFail) = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
