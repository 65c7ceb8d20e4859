#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::Feature::DiceRollEvent {

// A burst of small objects: they pop out at a start point one after another, spread round a
// spread point, then fly along bowed curves to an end point where each vanishes in a burst.
// Cosmetic: the amounts are granted elsewhere. One run at a time; a new start drops the old
// run without its callback.
class MultiObjectAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    std::vector<Engine::Prefab> objectsToAnimate;
    float spreadAnimationTime = 0.5f;
    float moveAnimationTime = 2.0f;
    float spawnInterval = 0.1f;
    Engine::AnimationCurve spreadCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Vector3 startScale{0.5f, 0.5f, 0.5f};
    Engine::Vector3 spreadEndScale{1, 1, 1};
    Engine::Vector3 finalEndScale{1.5f, 1.5f, 1.5f};
    float spreadRadius = 2.0f;
    Engine::Ref<Engine::Transform> defaultStartPosition;
    Engine::Ref<Engine::Transform> defaultSpreadPosition;
    Engine::Ref<Engine::Transform> defaultEndPosition;
    std::int32_t defaultObjectCount = 5;
    // Optional; a burst with a particle system lives while it plays, any other one frame.
    Engine::Prefab arrivalBurst;
    bool immediateMove = false;
    float _mid1ControlPointOffset = 0.3f;
    float _magnitude = 0.4f;
    // Where the templates and the spread offsets are drawn; the engine's source when unset.
    Engine::RandomSource* random = nullptr;

    void StartAnimation();
    void StartAnimation(std::int32_t count, Action onComplete);
    void StartAnimation(std::int32_t count, const Engine::Vector3& start, Action onComplete);
    void StartAnimation(std::int32_t count, const Engine::Vector3& start, const Engine::Vector3& spread,
                        const Engine::Vector3& end, Action onComplete);
    void StartAnimation(std::int32_t count, const Engine::Vector3& start, const Engine::Vector3& spread,
                        Action onComplete);
    void StartAnimation(std::int32_t count, const Engine::Vector3& start, const Engine::Vector3& spread,
                        bool moveAtOnce, Action onComplete);

    void Update() override;
    void OnDestroy() override;

    // The bow of a flight from a to e: a point 30 % of the way, pushed sideways in the screen
    // plane by 0.4 of the distance (with the defaults); straight when a and e share a point.
    Engine::Vector3 MiddleControlPoint(const Engine::Vector3& a, const Engine::Vector3& e) const;

    const std::vector<Engine::Ref<Engine::GameObject>>& SpawnedObjects() const { return spawnedObjects; }
    std::size_t LiveBursts() const { return particleSystems.size(); }
    bool IsRunning() const { return running_; }

private:
    void Clear();
    bool HasDefaults() const;
    Engine::Routine SpawnRoutine(std::int32_t count, Engine::Vector3 start, Engine::Vector3 spread,
                                 Engine::Vector3 end, bool moveAtOnce, Action onComplete);
    Engine::Routine SpreadRoutine(Engine::Ref<Engine::GameObject> object, Engine::Vector3 start,
                                  Engine::Vector3 target, Engine::Vector3 end, bool moveAtOnce);
    Engine::Routine MoveRoutine(Engine::Ref<Engine::GameObject> object, Engine::Vector3 end);
    Engine::Routine BurstRoutine(Engine::Ref<Engine::GameObject> burst);
    void Forget(const Engine::GameObject* object);
    Engine::Vector3 InsideUnitSphere();

    std::vector<Engine::Ref<Engine::GameObject>> spawnedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> particleSystems;
    bool running_ = false;
};

}  // namespace Orvyn::Feature::DiceRollEvent
