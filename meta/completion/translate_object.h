#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// Moves an object between the positions of two transforms in `time` seconds, the curve (0 to 1)
// giving the share of the way covered at each share of the time. Both ends are read anew every
// frame, so an end that moves (a layout settling, a screen turning) is still reached. A move
// started while another runs replaces it.
class TranslateObject : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::GameObject> objectToTranslate;
    // Seconds of one move; 0 or less puts the object at the end at once.
    float time = 0.5f;
    Engine::Ref<Engine::Transform> startPos;
    Engine::Ref<Engine::Transform> endPos;
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    // From startPos to endPos, and back; the action (may be none) runs once the object is at
    // the end.
    void OnTranslate(Action actionToPerform = nullptr);
    void OnReverseTranslate(Action actionToPerform = nullptr);

    // The move itself: nothing moves without an object or an end, and the action runs at once.
    Engine::Routine Translate(Engine::Ref<Engine::Transform> from, Engine::Ref<Engine::Transform> to,
                              Action actionToPerform);

private:
    void Start(Engine::Ref<Engine::Transform> from, Engine::Ref<Engine::Transform> to, Action actionToPerform);

    Engine::Coroutine move_;
};

}  // namespace Orvyn::MetaGame
