#pragma once

#include <cstdint>
#include <functional>

#include "engine/time/date_time.h"
namespace Orvyn::Events::FoodTruckEvent {

// The merge board's widget: the player's score (with the pending energy) of the goal and place;
// its tap runs the registered action (the race view).
class IFoodTruckEventProgressView {
public:
    virtual ~IFoodTruckEventProgressView() = default;
    virtual void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) = 0;
    virtual void RegisterProgressViewClickAction(std::function<void()> action) = 0;
    virtual void SetProgress(std::int32_t currentScore, std::int32_t raceGoal, std::int32_t playerRank) = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
