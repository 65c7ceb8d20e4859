#pragma once

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The opening of a box (or of a wrapped item's wrapping): the box drawing plays its out
// animation, then shrinks and fades away with a burst, and its object is switched off.
class EmptyBoxUnlockAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> _emptyBox;
    std::string _boxOutAnimation = "out";
    // Per second: the fade takes 1 / speed seconds.
    float _alphaOutSpeed = 4.0f;
    // Optional burst played as the fade starts.
    Engine::Ref<Engine::ParticleSystem> _ps;
    // Share of the shrink over the fade (clamped to 0..1).
    Engine::AnimationCurve _boxOutCurve;

    EmptyBoxUnlockAnimation();

    // A box drawing without that animation fades at once (logged).
    void PlayBlockCellRemoveAnimation();

private:
    void PlayInAnimation();
    Engine::Routine Fade(Engine::Ref<Engine::SkeletonAnimation> box);
};

}  // namespace Orvyn::CoreGame
