#pragma once

#include "engine/core/ref.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Events::BalloonRise {

// The event's button on the map screen with the time to the window's end; a tap opens the
// popup. At the end of the countdown the popup is queued in its end state and the button hides.
class BalloonRiseEventButton : public KestrunFramework::CustomBehaviour, public IBalloonRiseEventButton {
public:
    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    // The countdown starts the first time the button runs.
    void Start() override;
    void ShowButton() override;
    void HideButton() override;
    bool IsShown() const override { return gameObject()->activeSelf(); }
    void OnButtonClick();
};

}  // namespace Orvyn::Events::BalloonRise
