#pragma once

#include <functional>
#include <vector>

#include "engine/time/date_time.h"
#include "features/food_truck/food_truck_event_player_data.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::FoodTruckEvent {

// The race view as the race manager drives it (five lanes, the player first): a UI::BaseView
// of the event's popups, found in the scene library. Opening it brings every score up to date
// (FoodTruckEventHandler::UpdatePlayersScore), moves the trucks, reports the lanes that reach
// the goal (OnPlayerReachedGoal, in lane order) and, once every lane has finished, runs
// CheckForEndRace.
class IFoodTruckRaceView {
public:
    virtual ~IFoodTruckRaceView() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // Fills the lanes for the current race, one racer a lane.
    virtual void SetView(const std::vector<PlayerRaceData>& playerRaceDataList) = 0;
    // The countdown to the event's end; at its end the go button hides and then the action
    // (may be none) runs.
    virtual void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) = 0;
    // Opens and animates the race; nothing while it is showing.
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
