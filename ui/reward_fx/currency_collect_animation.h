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

namespace Engine {
class RandomSource;
}

namespace Orvyn::UI {

// One icon set of currency flights: icons spawn where the currency was earned, spread, and
// fly one after another along a bulging path to the counter. The first landing and the last
// call back (the counter counts up at the first). Icons are placed by local position under
// this object, which sits at the centre of the main canvas.
class CurrencyCollectAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    std::int32_t poolCount = 5;
    // Root: the icon (any object; its transform is moved and scaled).
    Engine::Prefab iconTemplate;
    // Seconds between the spawn and the first launch.
    float _itemCollectDelay = 0.3f;
    // Flight progress per second.
    float _moveSpeed = 2.0f;
    // Seconds before each launch.
    float _itemAnimationDelay = 0.06f;
    // Spread progress per second.
    float _spreadSpeed = 4.0f;
    // Bulge of the path as a fraction of its length (0..1).
    float _curveHight = 0.25f;
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _movingScaleCurve = Engine::AnimationCurve::Constant(0, 1, 0);
    // Half-width of the random spread, in canvas units.
    float _spawnRange = 0.6f;
    // Where the spread draws its numbers; the engine's source when none.
    Engine::RandomSource* random = nullptr;

    void GeneratePool();
    void LoadObjects() { GeneratePool(); }
    // World points; starts one flight group and returns at once. With one icon its landing
    // runs the first action and then the last.
    void PlayAnimation(std::int32_t objectCount, const Engine::Vector3& startPosition,
                       const Engine::Vector3& endPosition, Action onFirstCoinReached, Action onLastCoinReached);
    // The point under this object that shows the world point: through the gameplay camera
    // and the canvas size, or (without a camera or a canvas size) this object's own space.
    Engine::Vector3 GetCanvasPointFromWorldPoint(const Engine::Vector3& worldPoint) const;

    Engine::Transform* GetObjectFromPool();
    void AddInPool(Engine::Transform* icon);
    const std::vector<Engine::Ref<Engine::Transform>>& poolObjects() const { return _poolObjects; }

private:
    Engine::Transform* MakeIcon();
    Engine::Routine Group(std::int32_t objectCount, Engine::Vector3 start, Engine::Vector3 end, Action onFirst,
                          Action onLast, float curveHeight);
    Engine::Routine Spread(Engine::Ref<Engine::Transform> icon, Engine::Vector3 start, Engine::Vector3 target);
    Engine::Routine Fly(Engine::Ref<Engine::Transform> icon, Engine::Vector3 start, Engine::Vector3 end,
                        float curveHeight, Action onLanding);

    std::vector<Engine::Ref<Engine::Transform>> _poolObjects;
};

}  // namespace Orvyn::UI
