#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The board's one flight of served items from their cells into the slots of the order card.
// A batch is all flights started by one serve; its end action runs once, after the last
// landing, which the serve's input lock keeps from overlapping the next batch.
class OrderItemServeAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Transform> _parentTransform;
    Engine::AnimationCurve _xPositionCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve _yPositionCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::AnimationCurve _speedCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
    float _itemDropSpeed = 2.5f;

    void SetAnimationEndAction(Action animationEndAction) { _animationEndAction = std::move(animationEndAction); }
    // One more flight: the item leaves for the target (read every frame, it may move), then
    // the action runs and the target's object is hidden.
    void PlayAnimation(Engine::Transform* itemTransform, Engine::Transform* targetTransform, Action action);
    // The end action, when no flight is running.
    void FireAction();
    int FlightsInProgress() const { return _count; }

private:
    Engine::Routine ItemMoveAnimation(Engine::Ref<Engine::Transform> item, Engine::Ref<Engine::Transform> target,
                                      Action action);
    void Land(Engine::Transform* target, const Action& action);

    int _count = 0;
    Action _animationEndAction;
};

}  // namespace Orvyn::CoreGame
