#pragma once

#include <functional>

#include "engine/time/date_time.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::FoodTruckEvent {

// Before the start: the countdown to the start; at its end the action runs and the popup hides.
class IFoodTruckAnnouncementPopup {
public:
    virtual ~IFoodTruckAnnouncementPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) = 0;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
