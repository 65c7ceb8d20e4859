#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The squash of a tapped item, the tilt-and-squash of an item that has just landed, and the
// tap squash of an interface element. A transform wobbles at most once at a time: a request
// for one that is still wobbling is dropped.
//
// The board's wobbles share one rest scale: the first item this component ever wobbles
// fixes it, and every later item is set back to it before it wobbles, so that an item
// caught mid-wobble or mid-flight never keeps a squashed scale.
class WobbleAnimation : public KestrunFramework::CustomBehaviour {
public:
    // Per second, for both board wobbles (and the interface one).
    float _speed = 4.0f;
    // Scale factors over the progress: the tap wobble, then the landing wobble.
    Engine::AnimationCurve _wabbleCurve;
    Engine::AnimationCurve _wabbleCurve2;
    // Share of the tilt `_zRotation` (degrees) over the landing wobble.
    Engine::AnimationCurve _rotationCurve;
    float _zRotation = 8.0f;

    WobbleAnimation();

    void PlayWobbleAnimation(Engine::Transform* item);
    void PlayAfterMoveWobbleAnimation(Engine::Transform* item);
    // Without the rest-scale rule: interface elements keep their own scale.
    void PlayWobbleUIAnimation(Engine::Transform* item);

    bool IsWobbling(const Engine::Transform* item) const;
    const Engine::Vector3& lastAnimatedItemScale() const { return lastAnimatedItemScale_; }

private:
    void SetLastAnimatedItemScale(Engine::Transform* item);
    struct Wobbling {
        Engine::Ref<Engine::Transform> item;
        Engine::Coroutine routine;
    };
    // Starts the wobble unless the transform wobbles already.
    void Start(Engine::Transform* item, Engine::Routine wobble);
    void Release(const Engine::Transform* item);
    Engine::Routine TapWobble(Engine::Ref<Engine::Transform> item);
    Engine::Routine LandingWobble(Engine::Ref<Engine::Transform> item);

    Engine::Vector3 lastAnimatedItemScale_ = Engine::Vector3::zero();
    // An entry whose routine was stopped with its object (deactivated) counts as over.
    std::vector<Wobbling> animatedItemTransformList_;
};

}  // namespace Orvyn::CoreGame
