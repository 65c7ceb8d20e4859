#pragma once

#include <functional>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::WaveRush {

// One racer's boat on the race screen. A move to a new step is three phases (an anticipation,
// the move at a constant speed, an anticipation after it), each setting position and scale
// from curves every frame; at rest the boat rocks between its lane start and its resting point.
// Positions are local to the lane the boat sits in. The race screen times its own continuation
// with BoatSpeed and BoatAnticipationTime.
class Boat : public KestrunFramework::CustomBehaviour {
public:
    // Editor-set.
    float boatSpeed = 1;
    float boatIdleTime = 1;
    float boatAnticipationTime = 1;
    Engine::AnimationCurve boatMoveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve boatMovePreAnticipationCurve = Engine::AnimationCurve::Constant(0, 1, 0);
    Engine::AnimationCurve boatMovePostAnticipationCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePreAnticipationScaleCurveX = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePreAnticipationScaleCurveY = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePreAnticipationScaleCurveZ = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePostAnticipationScaleCurveX = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePostAnticipationScaleCurveY = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMovePostAnticipationScaleCurveZ = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMoveScaleCurveX = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMoveScaleCurveY = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatMoveScaleCurveZ = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatIdleCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve boatIdleScaleCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    std::vector<Engine::Ref<Engine::ParticleSystem>> idlePS;
    std::vector<Engine::Ref<Engine::ParticleSystem>> movePS;

    float BoatSpeed() const { return boatSpeed; }
    float BoatAnticipationTime() const { return boatAnticipationTime; }
    // The seconds a move over the distance takes, all three phases.
    float MoveSeconds(float distance) const;

    // Where the boat rests (and its lane start); the boat stands there at scale 1. Nothing is
    // started or stopped.
    void SetBoatPosition(const Engine::Vector3& position, const Engine::Vector3& defaultPosition);
    // Moves to the target when it lies more than 1 unit from the stored one, then idles there;
    // otherwise idles at once.
    void PlayBoatMoveAnimation(const Engine::Vector3& target);
    void PlayBoatIdleAnimation();
    void StopMovePS();

    const Engine::Vector3& TargetPosition() const { return targetPosition; }
    const Engine::Vector3& DefaultPosition() const { return defaultPosition; }
    bool IsMoving() const { return moving_; }
    bool IsIdling() const { return idle_.IsRunning(); }

private:
    using Curve = Engine::AnimationCurve;
    struct Phase {
        float seconds;
        const Curve* position;
        const Curve* scaleX;
        const Curve* scaleY;
        const Curve* scaleZ;
    };
    Engine::Routine MoveSequence();
    Engine::Routine RunPhase(Phase phase);
    Engine::Routine BoatIdleAnimation(Engine::Vector3 start, Engine::Vector3 end);
    void StopIdle();
    static void PlayAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects);
    static void StopAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects);

    Engine::Coroutine idle_;
    Engine::Coroutine move_;
    bool moving_ = false;
    Engine::Vector3 targetPosition;
    Engine::Vector3 defaultPosition;
};

}  // namespace Orvyn::Feature::WaveRush
