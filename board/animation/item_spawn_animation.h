#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseItem;

// The pop-in of an item that appears in place: it grows from nothing, tilted, and turns
// upright. Its action runs when the pop-in starts, not when it ends, so the caller's
// follow-up (an order refresh, the landing on the cell) is not held up by the effect.
class ItemSpawnAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Factor of the item's own scale, and share of the way from the tilt to upright.
    Engine::AnimationCurve _scaleCurve;
    Engine::AnimationCurve _rotationCurve;
    // Per second.
    float _speed = 3.0f;
    // Degrees of tilt the pop-in starts from.
    float _zRotation = 15.0f;

    ItemSpawnAnimation();

    // Puts the item on its cell first, then pops it in.
    void PlayItemSpawnAnimation(BaseItem* item, Action action = {});
    // Pops the transform in where it stands. The first transform ever popped fixes the rest
    // scale that later ones are set back to first.
    Engine::Coroutine PlayItemSpawnAnimation(Engine::Transform* item, Action action = {});
    // Stops every running pop-in where it is (before an item is sold or deleted).
    void StopAllAnimation();

    const Engine::Vector3& lastAnimatedItemScale() const { return lastAnimatedItemScale_; }

private:
    Engine::Routine PlaceThenPop(Engine::Ref<BaseItem> item, Action action);
    Engine::Routine Pop(Engine::Ref<Engine::Transform> item, Action action);

    Engine::Vector3 lastAnimatedItemScale_ = Engine::Vector3::zero();
};

}  // namespace Orvyn::CoreGame
