#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/material.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A shine that sweeps once over its object: a shader slide value driven along a curve,
// with the shine's strength and distortion, on the object's own material copy. Sweeps run
// on unscaled time, so they go on while the game is paused.
class ObjectShineAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::GameObject> parentObject;
    // The slide's from and to values.
    Engine::Vector2 positionRange{0, 1};
    float strength = 0;
    float distortion = 0;
    Engine::AnimationCurve motionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Seconds a sweep lasts.
    float speed = 1;
    std::shared_ptr<Engine::Material> mat;
    std::string posstr = "_Slide";
    std::string strengthstr = "_Strength";
    std::string distortstr = "_DistortStrength";

    // Takes its own transform as the target and gives the target's sprite renderer (else
    // its UI image) a private material copy, kept in `mat`.
    void Init();
    // Starts a sweep; one already running starts over.
    void StartAnimation();
    void DoAnim() { StartAnimation(); }
    bool isSweeping() const { return _sweep.IsRunning(); }

private:
    Engine::Routine Sweep();
    void Write(float progress);
    Engine::Coroutine _sweep;
};

// One group of shines that start one after the other.
struct BunchObjectShineAnimation {
    std::vector<Engine::Ref<ObjectShineAnimation>> animList;
};

// Runs its bunches of shines in a loop: in each bunch, every shine whose object and parent
// object are active starts, individualDelayTime apart; delayTime after each bunch and
// waitTime after the last before it starts over.
class CommonObjectShineAnimationGroup : public KestrunFramework::CustomBehaviour {
public:
    std::vector<BunchObjectShineAnimation> bunchAnimList;
    float delayTime = 0;
    float individualDelayTime = 0;
    float waitTime = 0;
    bool isInit = false;

    void OnEnable() override;

private:
    Engine::Routine Loop();
};

}  // namespace Orvyn::UI
