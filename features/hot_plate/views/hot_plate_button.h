#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::HotPlate {

// The feature's button on the home screen: "Free" while the day's free run waits, else the time
// to the next one; a tap opens the plates screen.
class HotPlateButton : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::GameObject> _timerContainer;
    Engine::Ref<Engine::GameObject> _freeTextContainer;
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;

    void Init();
    void ShowButton();
    void HideButton();
    void SetTimerTextActive(bool active);
    void SetTimerActive(bool active);
    void OnClick();
    bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Orvyn::Feature::HotPlate
