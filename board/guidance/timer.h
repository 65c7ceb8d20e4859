#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/curves/gradient.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class CommonEnergyAnimation;
class CoolDownTimerEffect;

// The small clock drawn on a board item while it counts down (generators, chests, bubbles). The
// component sits on the clock's own object: the clock shows while that object is on. Where the
// item has an idle energy icon, the icon takes the clock's place when the clock hides.
class Timer : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kBlinkState = "Bubble_Timer_Blink_Anim";

    Engine::Ref<Engine::Image> clockFillImage;
    Engine::Ref<Engine::Image> clockFillImageBG;
    // Optional: the clock's closing effect.
    Engine::Ref<CoolDownTimerEffect> _coolDownTimerEffect;
    // Optional: the idle energy icon.
    Engine::Ref<CommonEnergyAnimation> _energyAnimation;
    Engine::Gradient timerGradient;
    Engine::Ref<Engine::Animator> timerBlinkAnimator;

    bool IsTimerOn() const;
    void ShowTimer();
    // 0..1.
    void UpdateValue(float amount);
    // With a closing effect and the clock shown, the clock hides once the effect is over;
    // otherwise at once. The action runs as it hides.
    void HideTimer(Action onTimerHideAction);
    void HideTimerFx();
    // The clock goes at once, back in its place.
    void ForceStopTimer();
    void ActiveCommanEnergyFx(bool state);
    // The clock's colour follows the time left of a lifetime of `totalSeconds`.
    void SetImageTransition(float totalSeconds, float remainingSeconds);

private:
    Engine::Routine ColourTransition(float totalSeconds, float remainingSeconds);

    Action _onTimerHideAction;
    Engine::Coroutine colour_;
};

}  // namespace Orvyn::CoreGame
