#pragma once

#include <functional>

#include "engine/time/date_time.h"
namespace Orvyn::Events::FoodTruckEvent {

// The map screen's button: the countdown (at its end the button hides, then the action runs),
// the player's place as "#" and the rank; its tap calls ShowEventPopup.
class IFoodTruckEventButton {
public:
    virtual ~IFoodTruckEventButton() = default;
    virtual void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) = 0;
    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
