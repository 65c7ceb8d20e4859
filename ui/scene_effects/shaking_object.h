#pragma once

#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Shakes its object around where it stood, with smooth noise on each axis, and puts it
// back exactly there.
class ShakingObject : public KestrunFramework::CustomBehaviour {
public:
    float shakingRange = 0.1f;
    float shakeSpeed = 1;
    float shakeTime = 1;
    Engine::Vector3 shakeVelocity{0, 0, 0};
    Engine::Vector3 originalPosition{0, 0, 0};

    void Shake();
    // Space shakes, in development builds only.
    void Update() override;

private:
    Engine::Routine ShakeRoutine();
    Engine::Coroutine _routine;
};

}  // namespace Orvyn::UI
