#pragma once

#include <functional>

#include "engine/time/date_time.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::FoodTruckEvent {

// Offers race CurrentRaceIndex + 1; its go button hides it and calls StartRace.
class IFoodTruckParticipatePopup {
public:
    virtual ~IFoodTruckParticipatePopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> timerEndAction) = 0;
    virtual void ShowView() = 0;
    // Hides only while showing.
    virtual void HideView() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
