#pragma once

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Keeps the live particles of a system turned as a parent object is turned (an hourglass
// whose sand follows its frame), in passes of `time` seconds, `interval` apart.
//
// The engine's particle system keeps no particles of its own: the rotation they take, each
// frame of a pass while the system has live particles, is raised on particlesRotated for
// whatever draws them.
class ParticleRotator : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<Engine::Transform> parentTransform;
    bool isLooping = true;
    float interval = 0;
    float time = 0.8f;
    bool isPlayOnEnable = true;

    // The Euler angles in degrees the live particles take.
    Engine::OwnedSignal<ParticleRotator, const Engine::Vector3&> particlesRotated;

    void OnEnable() override;
    // Stops a running pass and, while the object is active, starts a new one.
    void StartHourGlassAnimation();
    void StopAnimation();
    bool isRunning() const { return _routine.IsRunning(); }

private:
    Engine::Routine Passes();
    Engine::Coroutine _routine;
};

}  // namespace Orvyn::UI
