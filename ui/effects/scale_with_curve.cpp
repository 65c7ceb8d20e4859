/*
 * Writes an object's local scale from curves, one step per frame, in a routine whose handle
 * doubles as the busy flag. The start methods store the callback, check that the object is active
 * and hand a rate and a direction to Play, which steps through Apply. When a play ends, it either
 * starts the next round or clears the handle and then calls back.
 */
#include "ui/effects/scale_with_curve.h"

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/tween/tweens.h"

namespace Orvyn::UI {

void ScaleWithCurve::SetSprite() {
    if (!SpriteObject) SpriteObject = gameObject();
}

void ScaleWithCurve::Awake() {
    SetSprite();
    // Apply writes the whole vector, so the object's own z is taken here and kept while canScaleZ
    // is off.
    if (SpriteObject) scale = SpriteObject->transform()->localScale();
}

void ScaleWithCurve::OnEnable() {
    if (!isPlayOnEnable) return;
    // The stored callback is read when the delay ends, so one stored in the meantime is the one
    // used.
    Engine::Tweens::DelayedCall(_delay, Engine::BindTo(this, [this] { StartAnimation(_onCompleteAnimation); }));
}

bool ScaleWithCurve::IsActive() const { return gameObject()->activeInHierarchy() && gameObject()->activeSelf(); }

void ScaleWithCurve::StartAnimation(Action onCompleteAnimation) {
    _onCompleteAnimation = onCompleteAnimation;
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (!IsActive()) return;
    const float rate = time > 0 ? 1.0f / time : 1e30f;
    _routine = StartCoroutine(Play(std::move(onCompleteAnimation), rate, false));
}

void ScaleWithCurve::StartAnimationIfIdle(Action onCompleteAnimation) {
    _onCompleteAnimation = onCompleteAnimation;
    // The handle stays set during the closing interval as well, so a call made in that pause
    // starts nothing.
    if (_routine || !IsActive()) return;
    const float rate = time > 0 ? 1.0f / time : 1e30f;
    _routine = StartCoroutine(Play(std::move(onCompleteAnimation), rate, false));
}

void ScaleWithCurve::StartReverseAnimation(Action onCompleteAnimation, float outSpeed) {
    _onCompleteAnimation = onCompleteAnimation;
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (!IsActive()) return;
    // With time 0.3 and outSpeed 2 the rate is about 6.67 per second, so the way back takes 0.15
    // s.
    const float rate = time > 0 ? outSpeed / time : 1e30f;
    _routine = StartCoroutine(Play(std::move(onCompleteAnimation), rate, true));
}

void ScaleWithCurve::StopAnimation() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
}

void ScaleWithCurve::Apply(float p) {
    scale.x = scaleCurveX.Evaluate(p);
    scale.y = scaleCurveY.Evaluate(p);
    if (canScaleZ) scale.z = scaleCurveZ.Evaluate(p);
    if (SpriteObject) SpriteObject->transform()->SetLocalScale(scale);
}

void ScaleWithCurve::SetInitialScale() {
    if (!SpriteObject) return;
    Engine::Vector3 initial = SpriteObject->transform()->localScale();
    initial.x = scaleCurveX.Evaluate(0);
    initial.y = scaleCurveY.Evaluate(0);
    if (canScaleZ) initial.z = scaleCurveZ.Evaluate(0);
    SpriteObject->transform()->SetLocalScale(initial);
}

void ScaleWithCurve::ResetScale() {
    if (SpriteObject) SpriteObject->transform()->SetLocalScale(Engine::Vector3::zero());
}

Engine::Routine ScaleWithCurve::Play(Action onComplete, float rate, bool reverse) {
    float p = 0;
    while (p < 1) {
        // The last step can pass the end: at rate 2 and frames of 0.2 s, p runs 0.4, 0.8, 1.2, and
        // in reverse the curves are then read at -0.2.
        p += rate * Engine::Time::deltaTime();
        Apply(reverse ? 1 - p : p);
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds(interval);
    if (isLooping && !reverse) {
        // The next round is started without a callback: a looping animation never calls back.
        StartAnimation(Action{});
        co_return;
    }
    // Handle and stored callback are cleared before the local copy runs, so an animation started
    // from inside the callback keeps its own state.
    StopAnimation();
    _onCompleteAnimation = nullptr;
    if (onComplete) onComplete();
}

}  // namespace Orvyn::UI
