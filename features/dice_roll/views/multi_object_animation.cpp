/*
 * Spawns copies of randomly chosen prefabs and moves them with coroutines, first outwards to
 * scattered points and then along a curve to the end point. A valid start runs Clear and then
 * SpawnRoutine, which starts one SpreadRoutine per copy. MoveRoutine follows either straight from
 * each SpreadRoutine or, when the flights are held back, from SpawnRoutine once the spreading is
 * over. spawnedObjects and particleSystems tie the routines together: Forget takes finished
 * objects out, and SpawnRoutine reports the end only when both lists are empty.
 */
#include "features/dice_roll/views/multi_object_animation.h"

#include <algorithm>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "ui/effects/development_build.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return a + (b - a) * t; }

}  // namespace

bool MultiObjectAnimation::HasDefaults() const {
    return defaultStartPosition && defaultSpreadPosition && defaultEndPosition;
}

void MultiObjectAnimation::StartAnimation() {
    if (!HasDefaults()) {
        Engine::Log::Error("Default start or end position is not set!");
        return;
    }
    StartAnimation(defaultObjectCount, defaultStartPosition->position(), defaultSpreadPosition->position(),
                   defaultEndPosition->position(), Action{});
}

// A missing default returns before anything is cleared: a run in progress goes on and onComplete
// is not called.
void MultiObjectAnimation::StartAnimation(std::int32_t count, Action onComplete) {
    if (!HasDefaults()) {
        Engine::Log::Error("Default start or end position is not set!");
        return;
    }
    StartAnimation(count, defaultStartPosition->position(), defaultSpreadPosition->position(),
                   defaultEndPosition->position(), std::move(onComplete));
}

// Needs only the spread and end defaults, as the caller gives the start.
void MultiObjectAnimation::StartAnimation(std::int32_t count, const Engine::Vector3& start, Action onComplete) {
    if (!defaultSpreadPosition || !defaultEndPosition) {
        Engine::Log::Error("Default start or end position is not set!");
        return;
    }
    StartAnimation(count, start, defaultSpreadPosition->position(), defaultEndPosition->position(),
                   std::move(onComplete));
}

void MultiObjectAnimation::StartAnimation(std::int32_t count, const Engine::Vector3& start,
                                          const Engine::Vector3& spread, Action onComplete) {
    StartAnimation(count, start, spread, immediateMove, std::move(onComplete));
}

// moveAtOnce replaces the immediateMove field for this run alone.
void MultiObjectAnimation::StartAnimation(std::int32_t count, const Engine::Vector3& start,
                                          const Engine::Vector3& spread, bool moveAtOnce, Action onComplete) {
    if (!defaultEndPosition) {
        Engine::Log::Error("Default start or end position is not set!");
        return;
    }
    Clear();
    // Checked after Clear, so a start on an inactive object still ends the old run, but begins
    // none and does not call onComplete.
    if (!gameObject()->activeInHierarchy()) return;
    running_ = true;
    StartCoroutine(SpawnRoutine(count, start, spread, defaultEndPosition->position(), moveAtOnce, std::move(onComplete)));
}

// Works with none of the default transforms set, since the caller gives all three points.
void MultiObjectAnimation::StartAnimation(std::int32_t count, const Engine::Vector3& start,
                                          const Engine::Vector3& spread, const Engine::Vector3& end,
                                          Action onComplete) {
    Clear();
    if (!gameObject()->activeInHierarchy()) return;
    running_ = true;
    StartCoroutine(SpawnRoutine(count, start, spread, end, immediateMove, std::move(onComplete)));
}

// In a development build Space plays the default run, cutting off one in progress.
void MultiObjectAnimation::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && UI::IsDevelopmentBuild()) StartAnimation();
}

void MultiObjectAnimation::OnDestroy() {
    // The bursts are created without a parent being given, so they are destroyed explicitly here
    // and not left to go with this object.
    Clear();
    KestrunFramework::CustomBehaviour::OnDestroy();
}

void MultiObjectAnimation::Clear() {
    // The routines stop before their objects are destroyed and the lists emptied, so none of them
    // carries on with a cleared run.
    StopAllCoroutines();
    running_ = false;
    for (auto& object : spawnedObjects)
        if (object) Engine::Destroy(object.get());
    for (auto& burst : particleSystems)
        if (burst) Engine::Destroy(burst.get());
    spawnedObjects.clear();
    particleSystems.clear();
}

// The point (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; (0.5, 0.5, 0.5) has
// 0.75 and is kept. About 52 % of draws fall inside, so 32 misses in a row are very unlikely; the
// limit bounds the loop, and the centre is returned after it.
Engine::Vector3 MultiObjectAnimation::InsideUnitSphere() {
    Engine::RandomSource& source = random ? *random : Engine::Random::Source();
    // Drawn in the cube and kept when inside: uniform over the ball.
    for (int tries = 0; tries < 32; ++tries) {
        const Engine::Vector3 p{source.Range(-1.0f, 1.0f), source.Range(-1.0f, 1.0f), source.Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
    return {};
}

// From a = (0, 0, 0) to e = (10, 0, 0) with the defaults, side is (0, -1, 0) and the result (3,
// -4, 0). The sideways direction uses x and y only, but the push grows with the full distance, z
// included.
Engine::Vector3 MultiObjectAnimation::MiddleControlPoint(const Engine::Vector3& a, const Engine::Vector3& e) const {
    const Engine::Vector3 d = a - e;
    const float planar = Engine::Mathf::Sqrt(d.x * d.x + d.y * d.y);
    // With almost no distance in x and y there is no sideways direction, and dividing by planar
    // would blow up; such a flight goes straight.
    const Engine::Vector3 side = planar > 0.00001f ? Engine::Vector3{-d.y / planar, d.x / planar, 0} : Engine::Vector3{};
    return a + (e - a) * _mid1ControlPointOffset + side * (d.magnitude() * _magnitude);
}

// The points are taken by value because the routine outlives the call that supplied them. A turn
// that yields no copy is skipped without a wait, so fewer than count objects may appear; with none
// at all the callback still runs.
Engine::Routine MultiObjectAnimation::SpawnRoutine(std::int32_t count, Engine::Vector3 start, Engine::Vector3 spread,
                                                   Engine::Vector3 end, bool moveAtOnce, Action onComplete) {
    Engine::RandomSource& source = random ? *random : Engine::Random::Source();
    for (std::int32_t i = 0; i < count; ++i) {
        if (objectsToAnimate.empty()) continue;
        // Relies on the integer range leaving out its upper bound: 3 prefabs give indexes 0 to 2.
        const Engine::Prefab& chosen =
            objectsToAnimate[static_cast<std::size_t>(source.Range(0, static_cast<int>(objectsToAnimate.size())))];
        if (!chosen) continue;
        Engine::GameObject* copy = Engine::Instantiate(chosen, transform(), false);
        if (!copy) continue;
        copy->transform()->SetPosition(start);
        copy->transform()->SetLocalScale(startScale);
        copy->SetActive(true);
        Engine::Ref<Engine::GameObject> held(copy);
        spawnedObjects.push_back(held);
        const Engine::Vector3 target = spread + InsideUnitSphere() * spreadRadius;
        StartCoroutine(SpreadRoutine(held, start, target, end, moveAtOnce));
        co_await Engine::WaitForSeconds(spawnInterval);
    }
    if (!moveAtOnce) {
        // The last copy has already used one spawnInterval of its spread time, so only the rest is
        // waited for, never less than zero. With the defaults, five copies appear from 0 to 0.4 s,
        // the loop ends at 0.5 s, and the flights start from 0.9 to 1.3 s.
        co_await Engine::WaitForSeconds(std::max(0.0f, spreadAnimationTime - spawnInterval));
        // A copy of the list, because landing flights erase from spawnedObjects while this loop is
        // suspended, which would invalidate its iterators.
        const std::vector<Engine::Ref<Engine::GameObject>> flying = spawnedObjects;
        for (const auto& object : flying) {
            if (!object) continue;
            StartCoroutine(MoveRoutine(object, end));
            co_await Engine::WaitForSeconds(spawnInterval);
        }
        co_await Engine::WaitWhile([this] { return !spawnedObjects.empty(); });
    }
    co_await Engine::WaitWhile([this] { return !spawnedObjects.empty() || !particleSystems.empty(); });
    // Cleared first, so IsRunning is already false inside the callback.
    running_ = false;
    if (onComplete) onComplete();
}

Engine::Routine MultiObjectAnimation::SpreadRoutine(Engine::Ref<Engine::GameObject> object, Engine::Vector3 start,
                                                    Engine::Vector3 target, Engine::Vector3 end, bool moveAtOnce) {
    float elapsed = 0;
    // A spread time of zero skips the loop, and with it the division. The object is tested every
    // frame, as it may be destroyed during the wait.
    while (elapsed < spreadAnimationTime && object) {
        const float a = spreadCurve.Evaluate(elapsed / spreadAnimationTime);
        object->transform()->SetPosition(Lerp(start, target, a));
        object->transform()->SetLocalScale(Lerp(startScale, spreadEndScale, a));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (!object) co_return;
    // Frames seldom end exactly on time and the curve need not end at 1, so the final pose is set
    // outright.
    object->transform()->SetPosition(target);
    object->transform()->SetLocalScale(spreadEndScale);
    if (moveAtOnce) StartCoroutine(MoveRoutine(object, end));
}

// Starts from the position and scale the object has now, so the flight joins on wherever the
// spread left it.
Engine::Routine MultiObjectAnimation::MoveRoutine(Engine::Ref<Engine::GameObject> object, Engine::Vector3 end) {
    if (!object) co_return;
    const Engine::Vector3 a = object->transform()->position();
    const Engine::Vector3 scale = object->transform()->localScale();
    const Engine::Vector3 c = MiddleControlPoint(a, end);
    float elapsed = 0;
    while (elapsed < moveAnimationTime && object) {
        const float u = elapsed / moveAnimationTime;
        const float k = moveCurve.Evaluate(u);
        // A quadratic Bezier curve: k = 0.5 weighs start, control point and end by 0.25, 0.5 and
        // 0.25. For (0, 0, 0), (3, -4, 0) and (10, 0, 0) that gives (4, -2, 0).
        object->transform()->SetPosition(a * ((1 - k) * (1 - k)) + c * (2 * k * (1 - k)) + end * (k * k));
        // The scale follows its own curve over plain time u, independent of the easing in k.
        object->transform()->SetLocalScale(Lerp(scale, finalEndScale, scaleCurve.Evaluate(u)));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (!object) co_return;
    object->transform()->SetPosition(end);
    object->transform()->SetLocalScale(finalEndScale);
    if (arrivalBurst) {
        if (Engine::GameObject* burst = Engine::Instantiate(arrivalBurst, end, Engine::Quaternion::identity())) {
            Engine::Ref<Engine::GameObject> held(burst);
            particleSystems.push_back(held);
            if (auto* ps = burst->GetComponent<Engine::ParticleSystem>()) ps->Play();
            StartCoroutine(BurstRoutine(held));
        }
    }
    // Forget finds the entry by its pointer, so it runs before Destroy.
    Forget(object.get());
    Engine::Destroy(object.get());
}

// The first wait gives the particle system a frame before isPlaying is asked. An effect that never
// stops playing would stay in particleSystems and hold back the run's callback.
Engine::Routine MultiObjectAnimation::BurstRoutine(Engine::Ref<Engine::GameObject> burst) {
    co_await Engine::NextFrame{};
    while (burst) {
        auto* ps = burst->GetComponent<Engine::ParticleSystem>();
        if (!ps || !ps->isPlaying()) break;
        co_await Engine::NextFrame{};
    }
    Forget(burst.get());
    if (burst) Engine::Destroy(burst.get());
}

// Drops the object from whichever list holds it, along with entries whose object is already gone.
// A null argument therefore just clears out dead entries.
void MultiObjectAnimation::Forget(const Engine::GameObject* object) {
    auto drop = [object](std::vector<Engine::Ref<Engine::GameObject>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [object](const Engine::Ref<Engine::GameObject>& each) {
                                      return !each || each.get() == object;
                                  }),
                   list.end());
    };
    drop(spawnedObjects);
    drop(particleSystems);
}

}  // namespace Orvyn::Feature::DiceRollEvent
