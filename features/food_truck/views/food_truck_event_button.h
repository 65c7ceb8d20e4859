#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "features/food_truck/i_food_truck_event_button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Events::FoodTruckEvent {

// The event's button on the map screen: the time to the start (announced) or to the end (open),
// and the player's place in the race ("#1"). A tap opens the popup that fits the moment.
class FoodTruckEventButton : public KestrunFramework::CustomBehaviour, public IFoodTruckEventButton {
public:
    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Text> _rankText;

    // At the end the button hides, then the action runs (when given).
    void SetRemainingTimer(Engine::DateTime endTime, std::function<void()> action) override;
    void ShowButton() override;
    void HideButton() override;
    void OnFoodTruckEventButtonClick();
    bool IsShown() const;
};

}  // namespace Orvyn::Events::FoodTruckEvent
