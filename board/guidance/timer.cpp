/*
 * Shows, fills, colours and hides an item's clock. HideTimer ends in HideTimerFx, either at once
 * or as the closing effect's callback, and the action waits in a member meanwhile. The colour runs
 * separately, as a coroutine that repaints each frame until its progress reaches 1.
 */
#include "board/guidance/timer.h"

#include <algorithm>
#include <utility>

#include "board/guidance/common_energy_animation.h"
#include "board/guidance/cool_down_timer_effect.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

bool Timer::IsTimerOn() const { return gameObject()->activeSelf(); }

void Timer::ShowTimer() {
    ActiveCommanEnergyFx(false);
    gameObject()->SetActive(true);
}

void Timer::UpdateValue(float amount) {
    if (clockFillImage) clockFillImage->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void Timer::HideTimer(Action onTimerHideAction) {
    _onTimerHideAction = std::move(onTimerHideAction);
    // A clock already off has nothing to animate, so it goes straight to the last step and the
    // action still runs.
    if (CoolDownTimerEffect* effect = _coolDownTimerEffect.get(); effect && IsTimerOn()) {
        effect->PlayTimerAnimation(Engine::BindTo(this, [this] { HideTimerFx(); }), nullptr);
        return;
    }
    HideTimerFx();
}

void Timer::HideTimerFx() {
    gameObject()->SetActive(false);
    // Taken first: the action may show the clock again and hand a new one.
    const Action action = std::exchange(_onTimerHideAction, nullptr);
    if (action) action();
    ActiveCommanEnergyFx(true);
}

// Does not run a waiting hide action and leaves the energy icon as it is.
void Timer::ForceStopTimer() {
    if (_coolDownTimerEffect) _coolDownTimerEffect->ResetTransform();
    gameObject()->SetActive(false);
}

void Timer::ActiveCommanEnergyFx(bool state) {
    if (_energyAnimation) _energyAnimation->gameObject()->SetActive(state);
}

void Timer::SetImageTransition(float totalSeconds, float remainingSeconds) {
    // Two transitions at once would both paint the same images.
    if (colour_) StopCoroutine(colour_);
    colour_ = StartCoroutine(ColourTransition(totalSeconds, remainingSeconds));
}

Engine::Routine Timer::ColourTransition(float totalSeconds, float remainingSeconds) {
    // A lifetime already over shows its end colour at once.
    if (totalSeconds <= 0.0f || remainingSeconds <= 0.0f) {
        const Engine::Color colour = timerGradient.Evaluate(1.0f);
        if (clockFillImage) clockFillImage->SetColor(colour);
        if (clockFillImageBG) clockFillImageBG->SetColor(colour);
        co_return;
    }
    // A clock shown late starts part way: 45 of 60 seconds left gives 0.25.
    float progress = (totalSeconds - remainingSeconds) / totalSeconds;
    bool blinking = false;
    while (true) {
        const Engine::Color colour = timerGradient.Evaluate(std::clamp(progress, 0.0f, 1.0f));
        if (clockFillImage) clockFillImage->SetColor(colour);
        if (clockFillImageBG) clockFillImageBG->SetColor(colour);
        // The flag starts the blink once instead of on every frame past the half; 15 of 60 seconds
        // left starts at 0.75 and blinks on the first pass.
        if (progress > 0.5f && !blinking && timerBlinkAnimator) {
            timerBlinkAnimator->Play(kBlinkState);
            blinking = true;
        }
        // Tested after painting, so the end colour is drawn before the coroutine ends.
        if (progress >= 1.0f) co_return;
        co_await Engine::NextFrame();
        progress += Engine::Time::deltaTime() / remainingSeconds;
    }
}

}  // namespace Orvyn::CoreGame
