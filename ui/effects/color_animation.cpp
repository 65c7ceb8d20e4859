/*
 * Animates a colour between startColor and endColor along a curve, for sprites with a tween and
 * for UI images with a coroutine. Both types end their running animation before starting another,
 * so two never write the same target from one component. The sprite goes back to startColor on
 * every stop, the image only when disabled with playOnEnable set.
 */
#include "ui/effects/color_animation.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Orvyn::UI {

void ColorAnimation::StartAnimation() {
    _animationTween.Kill();
    if (Engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->SetColor(startColor);
    auto tint = [this](float value) {
        if (Engine::SpriteRenderer* sprite = spriteRenderer.get())
            sprite->SetColor(Engine::Color::LerpUnclamped(startColor, endColor, curve.Evaluate(value)));
    };
    _animationTween = Engine::Tweens::Virtual(0.0f, 1.0f, time, Engine::BindTo(this, std::move(tint)))
                          .SetEase(Engine::Ease::Linear)
                          .SetUpdate(true)
                          .SetId(Engine::TweenId(static_cast<const Engine::Object*>(this)));
    if (loop) _animationTween.SetLoops(-1);
}

void ColorAnimation::StopAnimation() {
    _animationTween.Kill();
    Engine::Tweens::Kill(Engine::TweenId(static_cast<const Engine::Object*>(this)));
    // Clears the handle so that IsAnimating reads false. The colour is written after the kills, so
    // the tween does not paint over it.
    _animationTween.reset();
    if (Engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->SetColor(startColor);
}

void ColorAnimation::OnEnable() {
    if (playOnEnable) StartAnimation();
}

void ColorAnimation::OnDisable() {
    // An animation started by hand with playOnEnable off is left running here.
    if (playOnEnable) StopAnimation();
}

void ColorAnimation::OnDestroy() { StopAnimation(); }

void UIColorAnimation::CaptureColour() {
    if (Engine::Image* image = ObjectImage.get()) startColor = image->color();
}

void UIColorAnimation::Awake() {
    CaptureColour();
    if (playOnAwake) StartAnimation();
}

void UIColorAnimation::OnEnable() {
    if (!playOnEnable) return;
    CaptureColour();
    StartAnimation();
}

void UIColorAnimation::OnDisable() {
    if (!playOnEnable) return;
    // OnEnable captures the image's colour again, so a half-blended colour left here would become
    // the new startColor.
    if (Engine::Image* image = ObjectImage.get()) image->SetColor(startColor);
    StopAnimation();
}

void UIColorAnimation::OnDestroy() { StopAnimation(); }

void UIColorAnimation::StartAnimation() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (!gameObject()->activeInHierarchy()) return;
    _routine = StartCoroutine(Blink());
}

// Unlike StartAnimation, leaves a running blink at its current point.
void UIColorAnimation::StartAnimationIfIdle() {
    if (_routine || !gameObject()->activeInHierarchy()) return;
    _routine = StartCoroutine(Blink());
}

void UIColorAnimation::StopAnimation() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
}

Engine::Routine UIColorAnimation::Blink() {
    // The fallback is huge but finite: times a frame time of 0 it gives 0, where infinity would
    // give NaN.
    const float rate = timeBlink > 0 ? 1.0f / timeBlink : 1e30f;
    float p = 0;
    while (p < 1) {
        p += rate * Engine::Time::deltaTime();
        const float c = Engine::Mathf::Clamp01(alphaCurve.Evaluate(p));
        if (Engine::Image* image = ObjectImage.get()) image->SetColor(Engine::Color::LerpUnclamped(startColor, endColor, c));
        co_await Engine::NextFrame{};
    }
    // Either call replaces or clears _routine, the handle of this very blink. Without loop the
    // image keeps the last colour written, and IsAnimating turns false.
    if (loop)
        StartAnimation();
    else
        StopAnimation();
}

}  // namespace Orvyn::UI
