#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::UI {

// The spend flight: up to five spinning icons leave a counter for what the currency is spent
// on, bending through one control point, and shake the receiver at each landing. Each
// request keeps its own points, spin and completion action, so a request that arrives while
// another runs cannot make the first one's action run twice or not at all (the action is
// where the caller goes on: the area task's row hides its popup and starts the task).
class CurrencyReductionAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kMaxIcons = 5;

    std::int32_t poolCount = 5;
    // Root: the icon.
    Engine::Prefab iconTemplate;
    // The control point every spend flight bends through; the straight line without one.
    Engine::Ref<Engine::Transform> _mid1;
    // Seconds of one icon's flight.
    float _animationTime = 0.5f;
    // Seconds between two icons.
    float _itemMoveDelay = 0.1f;
    Engine::AnimationCurve _scaleAnimationCurve = Engine::AnimationCurve::Constant(0, 1, 1);

    void Awake() override { GeneratePool(); }

    // The quantity sets the icon count (at most five); itemRotation is the spin in degrees
    // per second. The action runs once the last icon has had time to land.
    void PlayReductionAnimation(const Foundation::RewardData& rewardData, const Engine::Vector3& startPos,
                                Engine::Transform* endPos, Action action, float itemRotation);

    void GeneratePool();
    void LoadObjects() { GeneratePool(); }
    Engine::Transform* GetObjectFromPool();
    void AddInPool(Engine::Transform* icon);
    const std::vector<Engine::Ref<Engine::Transform>>& poolObjects() const { return _poolObjects; }
    std::int32_t currencyCount() const { return _currencyCount; }

private:
    Engine::Transform* MakeIcon();
    struct Request {
        Engine::Vector3 start;
        Engine::Vector3 end;
        Engine::Ref<Engine::Transform> receiver;
        float rotation = 0;
        std::int32_t count = 0;
    };
    Engine::Routine Launch(Request request, Action action);
    Engine::Routine Fly(Engine::Ref<Engine::Transform> icon, Request request);

    // The latest request's icon count.
    std::int32_t _currencyCount = 0;
    std::vector<Engine::Ref<Engine::Transform>> _poolObjects;
};

}  // namespace Orvyn::UI
