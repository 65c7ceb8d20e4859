#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::PoolParty {

// The event's button on the map screen: the time until the window ends (or starts), a red dot
// while there is a race to enter or a result to see, and a tap that opens what the event's
// state calls for.
class PoolPartyButton : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kFinishedTerm = "Finished";

    // Editor-set.
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _redDotGO;

    void ShowButton();
    void HideButton();
    void SetTimer();
    void SetButton();
    void StartOrderTimer();
    void OnEventComplete();
    void OnButtonClick();
    bool IsShown() const { return gameObject()->activeSelf(); }

private:
    Engine::Routine OrderTimerCO();

    Engine::Coroutine orderWatch_;
};

}  // namespace Orvyn::Feature::PoolParty
