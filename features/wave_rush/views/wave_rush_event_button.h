#pragma once

#include "contracts/tutorial/i_wave_rush_tutorial_screen.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::WaveRush {

// The event's button on the map screen: while a race runs, the time to its end ("Race
// Finished" once it is over); otherwise the countdown to the window's start in the
// announcement hours, or a fixed hour's text. A tap opens the race screen while a race runs,
// else the intro popup.
class WaveRushEventButton : public KestrunFramework::CustomBehaviour, public CoreGame::IWaveRushTutorialButton {
public:
    static constexpr const char* kRaceFinishedTerm = "Race Finished";

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    void ShowButton();
    void HideButton();
    void SetButtonTimer();
    void OnButtonClick();
    void OnTutorialButtonClick() override;
    Engine::Transform* TutorialTarget() const override;
    bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Orvyn::Feature::WaveRush
