#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/particle_system.h"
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

// Flies copies of a template one after another along a curved path (start, bent through a
// middle point, to the end) while they scale; on arrival a copy is destroyed, the target
// can pulse and a burst can play. The completion callback runs when the last copy arrives.
// Points, tokens, dice and cards flying to their counters use it.
class MoveWithCurve : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Prefab objToAnimate;
    Engine::Ref<Engine::Transform> startPoss;
    Engine::Ref<Engine::Transform> midPos;
    Engine::Ref<Engine::Transform> endPos;
    std::int32_t initObjects = 1;
    // Parent of the copies and bursts; the component's own transform when empty.
    Engine::Ref<Engine::Transform> parentTransform;
    float interval = 0.1f;
    float time = 0.5f;
    Engine::Vector3 startSize = Engine::Vector3::one();
    Engine::Vector3 endSize = Engine::Vector3::one();
    Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useOnPlaceAnimation = false;
    float speedOnPlace = 0.2f;
    Engine::Vector3 startSizeOnPlace = Engine::Vector3::one();
    Engine::Vector3 endSizeOnPlace = Engine::Vector3::one();
    Engine::AnimationCurve scaleCurveOnPlace = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool useCircularSpawn = false;
    float circleRadius = 0;
    Engine::Prefab onPlaceParticle;
    std::int32_t onPlaceParticleSpawnCount = 1;
    // Where circular spawns draw their numbers; the engine's source when none.
    Engine::RandomSource* random = nullptr;

    // The core: stops the spawn routine and, when the object is active itself, starts it
    // with the template, the start point, the given end and count.
    void Animate(std::int32_t InitObjects, const Engine::Vector3& endposition, Action OnAnimationComplete);
    // These need endPos; without it they do nothing.
    void Animate(Action OnAnimationComplete);
    void Animate(std::int32_t count, Action OnAnimationComplete);
    void InitObjectsAnimation(std::int32_t InitObjects);
    // Sets endPos first.
    void Animate(std::int32_t InitObjects, Engine::Transform* endTransform, Action OnAnimationComplete);
    void Animate(std::int32_t InitObjects, Engine::Transform* startTransform, Engine::Transform* endTransform,
                 Action OnAnimationComplete);
    void Animate(std::int32_t InitObjects, const Engine::Prefab& objectToAnimate, Engine::Transform* startTransform,
                 Engine::Transform* endTransform, Action OnAnimationComplete);

    // Stops every routine and destroys every copy spawned since the last reset.
    void ResetAnimation();
    // The first pooled burst that is not playing, or nullptr.
    Engine::ParticleSystem* GetOnPlacePS() const;
    Engine::Vector3 GetStartPos(const Engine::Vector3& pos);

    const std::vector<Engine::Ref<Engine::GameObject>>& animationObjects() const { return _animationObjects; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& onPlacePS() const { return _onPlacePS; }

    void Start() override;
    // Space replays the flight, in development builds only.
    void Update() override;

private:
    void StartSpawn(const Engine::Prefab& prefab, const Engine::Vector3& start, const Engine::Vector3& end,
                    std::int32_t count, Action onComplete);
    Engine::Routine Spawn(Engine::Prefab prefab, Engine::Vector3 start, Engine::Vector3 end, std::int32_t count,
                          Action onComplete);
    Engine::Routine Fly(Engine::Ref<Engine::GameObject> copy, Engine::Vector3 start, Engine::Vector3 end, bool isLast,
                        Action onComplete);
    Engine::Routine PulseTarget();
    Engine::Transform* Parent() const;

    Engine::Coroutine _routine;
    std::vector<Engine::Ref<Engine::GameObject>> _animationObjects;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _onPlacePS;
};

}  // namespace Orvyn::UI
