/*
 * Raises the parent's angles once a frame during timed passes and leaves the turning to the
 * listeners. Each start stops the previous routine first, so one component does not raise from two
 * at once.
 */
#include "ui/scene_effects/particle_rotator.h"

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void ParticleRotator::OnEnable() {
    if (isPlayOnEnable) StartHourGlassAnimation();
}

void ParticleRotator::StartHourGlassAnimation() {
    StopAnimation();
    if (gameObject()->activeInHierarchy()) _routine = StartCoroutine(Passes());
}

void ParticleRotator::StopAnimation() {
    if (_routine.IsRunning()) StopCoroutine(_routine);
    _routine = {};
}

Engine::Routine ParticleRotator::Passes() {
    do {
        // A pass of no length turns the particles once.
        const float rate = time > 0 ? 1.0f / time : 0.0f;
        float progress = 0;
        do {
            if (particleSystem && parentTransform && particleSystem->IsAlive(false))
                particlesRotated.Invoke(parentTransform->eulerAngles());
            co_await Engine::NextFrame{};
            // With time 0.8 the rate is 1.25, so a frame of 0.08 seconds adds 0.1.
            progress = rate > 0 ? progress + Engine::Time::deltaTime() * rate : 1.0f;
        } while (progress < 1);
        // The wait also follows the last pass, so isRunning() stays true until it is over.
        co_await Engine::WaitForSeconds{interval};
    } while (isLooping);
}

}  // namespace Orvyn::UI
