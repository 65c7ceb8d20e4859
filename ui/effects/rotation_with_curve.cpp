/*
 * Turns a rectangle half a turn about z, over and over: enabling sets its rotation to zero and
 * starts the turn at once or after a delay, and a restart stops the held routine first so that two
 * don't write the same rotation.
 */
#include "ui/effects/rotation_with_curve.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Orvyn::UI {

void RotationWithCurve::SetSprite() {
    if (!hourGlassRect) hourGlassRect = dynamic_cast<Engine::RectTransform*>(transform());
}

void RotationWithCurve::OnEnable() {
    if (hourGlassRect) hourGlassRect->SetEulerAngles(Engine::Vector3::zero());
    if (!isDelayApplicable) {
        startHourGlassAnimation();
        return;
    }
    // The object may have been disabled while the delay ran, so its activity is checked when the
    // call fires.
    auto start = [this] {
        if (gameObject()->activeInHierarchy()) startHourGlassAnimation();
    };
    Engine::Tweens::DelayedCall(delay, Engine::BindTo(this, std::move(start)));
}

void RotationWithCurve::startHourGlassAnimation() {
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(Turn());
}

Engine::Routine RotationWithCurve::Turn() {
    while (hourGlassRect) {
        const Engine::Vector3 from = hourGlassRect->eulerAngles();
        const Engine::Vector3 to = from + Engine::Vector3(0, 0, 180);
        const float rate = time > 0 ? 1.0f / time : 1e30f;
        float p = 0;
        // With time 0.8 the rate is 1.25, so a frame of 0.4 s adds 0.5 to p. The rectangle is
        // tested again because it can go away between frames.
        while (p < 1 && hourGlassRect) {
            p += rate * Engine::Time::deltaTime();
            hourGlassRect->SetEulerAngles(Engine::Vector3::LerpUnclamped(from, to, hourglassAnimationCurve.Evaluate(p)));
            co_await Engine::NextFrame{};
        }
        co_await Engine::WaitForSeconds(interval);
        if (!isLooping) break;
    }
}

}  // namespace Orvyn::UI
