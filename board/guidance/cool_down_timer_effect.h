#pragma once

#include <functional>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class Timer;

// The closing of a clock whose countdown ended: the clock moves to the item's centre, its fill
// runs down with a burst, it shrinks away and the energy icon comes back. It always ends with
// the clock back at its start place and size, so the clock can show again for the next
// countdown. It lives beside the clock, not on it, as the clock's object goes off at the end.
class CoolDownTimerEffect : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Optional: the energy icon shown again as the clock goes.
    Engine::Ref<Engine::GameObject> _energyAnimation;
    Engine::Ref<Timer> _timer;
    Engine::Ref<Engine::ParticleSystem> _timerPs;
    Engine::AnimationCurve _timerCurve;
    // Per second.
    float _timerInSpeed = 4.0f;
    float _timerOutSpeed = 2.0f;
    float _timerfillSpeed = 4.0f;
    // Seconds.
    float _timerHoldTime = 0.3f;

    // The whole effect, then the effect-complete and the timer-complete action (either may be
    // none). A new effect replaces one still running, whose actions are then dropped.
    void PlayTimerAnimation(Action onFxComplete, Action onTimerComplete);
    void ResetTransform();
    // The out phase alone, from where the clock stands.
    void StartTimerOutAnimation();
    void Init();
    void ResetTimerAnimation();

    bool IsPlaying() const { return static_cast<bool>(effect_); }

private:
    Engine::Routine TimerEffect();
    Engine::Routine PlayTimerInAnimation();
    Engine::Routine PlayTimerOutAnimation();
    Engine::Routine FillRunDown();
    Engine::Routine EnergyReturn();

    Engine::Vector3 _startPosition;
    Engine::Vector3 _startScale{1, 1, 1};
    Action _onFxComplete;
    Action _onTimerComplete;
    Engine::Coroutine effect_;
};

}  // namespace Orvyn::CoreGame
