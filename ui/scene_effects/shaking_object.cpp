/*
 * Pulls the object toward noise targets around a recorded home, then sets it back there. A set
 * _routine marks a shake in progress: Shake reads it to decide whether to restore home first, and
 * ShakeRoutine clears it at its end.
 */
#include "ui/scene_effects/shaking_object.h"

#include "engine/curves/smooth_damp.h"
#include "engine/curves/smooth_noise.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"
#include "ui/effects/development_build.h"

namespace Orvyn::UI {

void ShakingObject::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && IsDevelopmentBuild()) Shake();
}

void ShakingObject::Shake() {
    // A shake over a running one would record the shaken position as home; the running one
    // is ended at its home first.
    if (_routine) {
        StopCoroutine(_routine);
        transform()->SetPosition(originalPosition);
    }
    originalPosition = transform()->position();
    _routine = StartCoroutine(ShakeRoutine());
}

Engine::Routine ShakingObject::ShakeRoutine() {
    float elapsed = 0;
    // Speed left from an interrupted shake would otherwise carry into the first smoothing step.
    shakeVelocity = {0, 0, 0};
    while (elapsed < shakeTime) {
        const float s = elapsed * shakeSpeed;
        // Subtracting 0.5 centres the noise: a value of 0.8 with a range of 0.1 moves the target
        // by 0.03.
        const Engine::Vector3 target{originalPosition.x + (Engine::PerlinNoise(s, 0) - 0.5f) * shakingRange,
                                     originalPosition.y + (Engine::PerlinNoise(0, s) - 0.5f) * shakingRange,
                                     originalPosition.z + (Engine::PerlinNoise(s, s) - 0.5f) * shakingRange};
        transform()->SetPosition(Engine::SmoothDamp(transform()->position(), target, shakeVelocity, 0.1f));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The smoothed position trails its target and is rarely at home when time runs out.
    transform()->SetPosition(originalPosition);
    _routine = {};
}

}  // namespace Orvyn::UI
