#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The two chests of a race: the golden one marks first place, the silver one second. They
// swap places over two arcs as the player's rank changes.
class ChestMover : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::RectTransform> goldenChest;
    Engine::Ref<Engine::RectTransform> silverChest;
    Engine::Ref<Engine::RectTransform> playerChestPos;
    Engine::Ref<Engine::RectTransform> botChestPos;
    Engine::Ref<Engine::RectTransform> upperPoint;
    Engine::Ref<Engine::RectTransform> lowwerPoint;
    float moveDuration = 1;
    Engine::AnimationCurve positionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurve;
    float minScale = 0.7f;

    void SetChestPostionasedOnPlayerRank(std::int32_t rank);
    void MoveChestBasedOnPlayerRank(std::int32_t rank, Action callback);

private:
    Engine::Routine Move(Engine::Ref<Engine::RectTransform> chest, Engine::Vector2 end, Engine::Vector2 control,
                         Action onArrive);
};

}  // namespace Orvyn::UI
