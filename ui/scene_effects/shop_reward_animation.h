#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The shop's reward fly: a copy of a bought item's image flies to the counter, growing
// on the way, and the counter bounces when it lands.
class ShopRewardAnimation : public KestrunFramework::CustomBehaviour {
public:
    float animationSpeed = 1;
    Engine::Ref<Engine::Transform> endPosition;
    Engine::Ref<Engine::Transform> endPosForScale;
    Engine::AnimationCurve xCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve yCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve speedCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float endAnimationSpeed = 1;
    Engine::AnimationCurve endAnimCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float itemAnimationScale = 1;
    // The template of the flying image (its root carries an Image).
    Engine::Prefab animImage;

    // Flies a copy of the image (its sprite, place and size) to the counter.
    void SetRewradData(Engine::Image* image);

private:
    Engine::Routine Fly(Engine::Ref<Engine::Image> clone);
    Engine::Routine EndBounce();
};

}  // namespace Orvyn::UI
