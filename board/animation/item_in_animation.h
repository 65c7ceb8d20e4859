#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Flies items onto the board: a new or placed item arcs past its cell and settles back onto
// it; a refused drop returns straight to its cell. During a flight the item is drawn under
// `_parentTransform` and takes no touches; it lands under the item container (the items
// factory's transform). An item destroyed on the way ends its flight without the end action.
class ItemInAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Transform> _parentTransform;
    // Progress of the first (arc) and second (settle) phase over their own progress.
    Engine::AnimationCurve _x_Curve;
    Engine::AnimationCurve _y_Curve;
    // The item's scale in x and y during each phase; its depth scale is 0 while it flies.
    Engine::AnimationCurve _scaleCurve;
    Engine::AnimationCurve _scaleCurve2;
    // Seconds of the arc; the settle takes half as long.
    float _itemDropTime = 0.4f;
    // Per second: the return of a refused drop takes 1 / speed seconds.
    float _wrongDropSpeed = 6.0f;
    // World units beyond the end cell, along the travel, where the arc turns.
    float distance = 5.0f;

    ItemInAnimation();

    // From `start` to `end` (world positions); onEnd runs at the landing.
    void PlayItemAnimation(Engine::Transform* item, const Engine::Vector3& start, const Engine::Vector3& end,
                           Action onEnd = {});
    // The same flight from where the item stands; the action runs once the flight is over,
    // also when the item was destroyed on the way.
    void PlayItemAnimationWithAction(Engine::Transform* item, const Engine::Vector3& end, Action action);
    // Straight back from where the item stands, without a wobble.
    void PlayWrongDropAnimation(Engine::Transform* item, const Engine::Vector3& end, Action onEnd = {});

    // The point `targetDistance` beyond `end`, seen from `start`; `end` itself when the two
    // points (nearly) coincide.
    static Engine::Vector3 CalculatePositionAtDistance(const Engine::Vector3& start, const Engine::Vector3& end,
                                                       float targetDistance);

private:
    void TakeOff(Engine::Transform* item);
    void Land(Engine::Transform* item);
    Engine::Routine Flight(Engine::Ref<Engine::Transform> item, Engine::Vector3 start, Engine::Vector3 end,
                           Action onEnd);
    Engine::Routine FlightThen(Engine::Ref<Engine::Transform> item, Engine::Vector3 start, Engine::Vector3 end,
                               Action action);
    Engine::Routine WrongDrop(Engine::Ref<Engine::Transform> item, Engine::Vector3 end, Action onEnd);
};

}  // namespace Orvyn::CoreGame
