/*
 * Plays a clock's closing: it glides to its parent's origin, holds, then shrinks to nothing, after
 * which its place and scale are restored and the callbacks run. TimerEffect awaits the two
 * movements in turn, while the fill and the energy icon's return run as coroutines beside them.
 */
#include "board/guidance/cool_down_timer_effect.h"

#include <algorithm>
#include <utility>

#include "board/guidance/timer.h"
#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A speed of zero or less would never end its phase; the phase then ends at once.
float Advance(float speed) { return speed > 0.0f ? Engine::Time::deltaTime() * speed : 1.0f; }

}  // namespace

void CoolDownTimerEffect::PlayTimerAnimation(Action onFxComplete, Action onTimerComplete) {
    if (effect_) {
        StopCoroutine(effect_);
        // The interrupted clock goes back first, because Init records its current place and scale
        // as the ones to restore.
        ResetTransform();
    }
    _onTimerComplete = std::move(onTimerComplete);
    Init();
    _onFxComplete = std::move(onFxComplete);
    effect_ = StartCoroutine(TimerEffect());
}

void CoolDownTimerEffect::Init() {
    if (_energyAnimation) _energyAnimation->SetActive(false);
    if (Timer* timer = _timer.get()) {
        _startPosition = timer->transform()->localPosition();
        _startScale = timer->transform()->localScale();
    }
}

void CoolDownTimerEffect::ResetTransform() {
    if (Timer* timer = _timer.get()) {
        timer->transform()->SetLocalPosition(_startPosition);
        timer->transform()->SetLocalScale(_startScale);
    }
}

void CoolDownTimerEffect::StartTimerOutAnimation() { StartCoroutine(PlayTimerOutAnimation()); }

void CoolDownTimerEffect::ResetTimerAnimation() {
    ResetTransform();
    // Cleared before the callbacks, so that one which starts a new effect does not find this
    // finished run still recorded.
    effect_ = {};
    // Taken before they run: either may start the next effect.
    const Action fxComplete = std::exchange(_onFxComplete, nullptr);
    const Action timerComplete = std::exchange(_onTimerComplete, nullptr);
    if (fxComplete) fxComplete();
    if (timerComplete) timerComplete();
}

Engine::Routine CoolDownTimerEffect::TimerEffect() {
    co_await PlayTimerInAnimation();
    co_await PlayTimerOutAnimation();
    ResetTimerAnimation();
}

Engine::Routine CoolDownTimerEffect::PlayTimerInAnimation() {
    const Engine::Vector3 start = _timer ? _timer->transform()->localPosition() : Engine::Vector3();
    for (float t = 0.0f; t < 1.0f;) {
        co_await Engine::NextFrame();
        // With speed 6 and frames of 0.02 s, t grows by 0.12, and the ninth step reaches 1.08; the
        // clamp makes it land exactly on the origin.
        t += Advance(_timerInSpeed);
        if (Timer* timer = _timer.get())
            timer->transform()->SetLocalPosition(Engine::Vector3::Lerp(start, Engine::Vector3(), Clamp01(t)));
    }
}

Engine::Routine CoolDownTimerEffect::PlayTimerOutAnimation() {
    if (_timerPs) _timerPs->Play();
    // Started without being awaited, so the fill runs down during the hold and the shrinking.
    StartCoroutine(FillRunDown());
    co_await Engine::WaitForSeconds(_timerHoldTime);
    StartCoroutine(EnergyReturn());
    const Engine::Vector3 scale = _timer ? _timer->transform()->localScale() : Engine::Vector3();
    for (float t = 0.0f; t < 1.0f;) {
        co_await Engine::NextFrame();
        // The curve multiplies the shrinking scale: with a constant curve of 1, a scale of 0.45 is
        // 0.225 at t = 0.5.
        t += Advance(_timerOutSpeed);
        if (Timer* timer = _timer.get())
            timer->transform()->SetLocalScale(Engine::Vector3::Lerp(scale, Engine::Vector3(), Clamp01(t)) *
                                              _timerCurve.Evaluate(t));
    }
}

Engine::Routine CoolDownTimerEffect::FillRunDown() {
    Engine::Image* fill = _timer ? _timer->clockFillImage.get() : nullptr;
    const float from = fill ? fill->fillAmount() : 0.0f;
    for (float u = 0.0f; u < 1.0f;) {
        co_await Engine::NextFrame();
        u += Advance(_timerfillSpeed);
        if (Engine::Image* image = _timer ? _timer->clockFillImage.get() : nullptr)
            image->SetFillAmount(from + (0.0f - from) * Clamp01(u));
    }
}

// The wait begins when the hold ends: an out speed of 4 gives 1 s, while the shrinking takes about
// 0.25 s, so the icon appears well after the clock has gone.
Engine::Routine CoolDownTimerEffect::EnergyReturn() {
    // The out speed read as seconds, as the effect has always timed it.
    co_await Engine::WaitForSeconds(_timerOutSpeed * 0.25f);
    if (_energyAnimation) _energyAnimation->SetActive(true);
}

}  // namespace Orvyn::CoreGame
