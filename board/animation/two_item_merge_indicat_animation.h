#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The hint on a mergeable pair: both items lean toward each other and back, with the hint
// sound, every two seconds until stopped. Stopping puts both back exactly where and as large
// as they were when the hint began.
//
// A second PlayIndication replaces the remembered pair without stopping the running cycle;
// the hint manager stops one hint before it shows the next.
class TwoItemMergeIndicatAnimation : public KestrunFramework::CustomBehaviour {
public:
    // World units each item moves toward the other at the peak.
    float _amount = 0.12f;
    // Per second, one approach.
    float _speed = 1.5f;
    // Share of the approach over one cycle (clamped to 0..1).
    Engine::AnimationCurve _curve;

    TwoItemMergeIndicatAnimation();

    void PlayIndication(Engine::Transform* first, Engine::Transform* second);
    void StopIndication();

private:
    struct Remembered {
        Engine::Ref<Engine::Transform> item;
        Engine::Vector3 position;
        Engine::Vector3 scale;
    };
    static Remembered Remember(Engine::Transform* item);
    static void Restore(const Remembered& remembered);
    Engine::Routine Cycles(Engine::Ref<Engine::Transform> first, Engine::Ref<Engine::Transform> second);

    Remembered first_;
    Remembered second_;
};

}  // namespace Orvyn::CoreGame
