#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseItem;

// The slide of a swapped or pushed-aside item between two places that may themselves move
// (both are read anew each frame). The slide runs on the item, so it ends with the item and
// its end action is then never called; while it slides the item is drawn under
// `_parentTransform` and takes no touches.
class ItemSlideAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Transform> _parentTransform;
    // Per second: a slide takes 1 / speed seconds.
    float _speed = 5.0f;

    void PlaySlideAnimation(BaseItem* item, Engine::Transform* start, Engine::Transform* end, Action onEnd = {});

private:
    static Engine::Routine Slide(Engine::Ref<Engine::Transform> item, Engine::Ref<Engine::Transform> start,
                                 Engine::Ref<Engine::Transform> end, float speed,
                                 Engine::Ref<Engine::Transform> container, Action onEnd);
};

}  // namespace Orvyn::CoreGame
