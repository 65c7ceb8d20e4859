/*
 * Launches copies of a prefab one after another and flies each along a curved path to a target.
 * The Animate overloads settle the start, end and count and hand them to StartSpawn, which runs
 * Spawn as the single launching coroutine. Spawn starts a separate Fly coroutine per copy, and Fly
 * destroys its copy on arrival, then may pulse the target and play a burst from the pool built in
 * Start. The completion callback travels with the last copy, so it runs when that one lands.
 */
#include "ui/effects/move_with_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "ui/effects/development_build.h"

namespace Orvyn::UI {

namespace {

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float f) {
    return Engine::Vector3::LerpUnclamped(a, b, f);
}

}  // namespace

Engine::Transform* MoveWithCurve::Parent() const {
    if (Engine::Transform* parent = parentTransform.get()) return parent;
    return transform();
}

// Bursts are made up front and inactive; a template without a particle effect adds nothing to the
// pool.
void MoveWithCurve::Start() {
    if (!parentTransform) parentTransform = transform();
    if (!onPlaceParticle) return;
    for (std::int32_t i = 0; i < onPlaceParticleSpawnCount; ++i) {
        Engine::GameObject* burst = Engine::Instantiate(onPlaceParticle, Parent());
        if (!burst) return;
        burst->SetActive(false);
        if (auto* ps = burst->GetComponent<Engine::ParticleSystem>()) _onPlacePS.emplace_back(ps);
    }
}

void MoveWithCurve::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && IsDevelopmentBuild()) Animate(Action{});
}

void MoveWithCurve::StartSpawn(const Engine::Prefab& prefab, const Engine::Vector3& start, const Engine::Vector3& end,
                               std::int32_t count, Action onComplete) {
    // Stops only the launching: copies already in the air have coroutines of their own and fly on.
    // Copies not yet launched are dropped, and the earlier onComplete with them if the last copy
    // was among these.
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    if (!gameObject()->activeSelf()) return;
    _routine = StartCoroutine(Spawn(prefab, start, end, count, std::move(onComplete)));
}

void MoveWithCurve::Animate(std::int32_t InitObjects, const Engine::Vector3& endposition, Action OnAnimationComplete) {
    // Positions are read once, at the call, so a start or end that moves later does not bend
    // flights under way.
    const Engine::Vector3 start = startPoss ? startPoss->position() : transform()->position();
    StartSpawn(objToAnimate, start, endposition, InitObjects, std::move(OnAnimationComplete));
}

void MoveWithCurve::Animate(Action OnAnimationComplete) {
    // With no endPos nothing flies and OnAnimationComplete does not run.
    if (!endPos) return;
    Animate(initObjects, endPos->position(), std::move(OnAnimationComplete));
}

void MoveWithCurve::Animate(std::int32_t count, Action OnAnimationComplete) {
    if (!endPos) return;
    Animate(count, endPos->position(), std::move(OnAnimationComplete));
}

void MoveWithCurve::InitObjectsAnimation(std::int32_t InitObjects) {
    if (!endPos) return;
    Animate(InitObjects, endPos->position(), Action{});
}

void MoveWithCurve::Animate(std::int32_t InitObjects, Engine::Transform* endTransform, Action OnAnimationComplete) {
    // Kept in the member because PulseTarget scales endPos on landing, and later calls without a
    // target fly there too.
    endPos = endTransform;
    if (!endPos) return;
    Animate(InitObjects, endPos->position(), std::move(OnAnimationComplete));
}

void MoveWithCurve::Animate(std::int32_t InitObjects, Engine::Transform* startTransform, Engine::Transform* endTransform,
                            Action OnAnimationComplete) {
    Animate(InitObjects, objToAnimate, startTransform, endTransform, std::move(OnAnimationComplete));
}

void MoveWithCurve::Animate(std::int32_t InitObjects, const Engine::Prefab& objectToAnimate,
                            Engine::Transform* startTransform, Engine::Transform* endTransform,
                            Action OnAnimationComplete) {
    endPos = endTransform;
    if (!endPos || !startTransform) return;
    StartSpawn(objectToAnimate, startTransform->position(), endPos->position(), InitObjects,
               std::move(OnAnimationComplete));
}

// Ends the launching, the flights and the pulses without running their callbacks. The copies must
// then be destroyed here, as their stopped flights no longer do it. The list also holds copies
// that have landed, which the null test skips.
void MoveWithCurve::ResetAnimation() {
    StopAllCoroutines();
    _routine = {};
    for (const auto& copy : _animationObjects)
        if (Engine::GameObject* object = copy.get()) Engine::Destroy(object);
    _animationObjects.clear();
}

// Null when each burst is playing or the pool is empty; the landing then goes without one.
Engine::ParticleSystem* MoveWithCurve::GetOnPlacePS() const {
    for (const auto& ps : _onPlacePS)
        if (Engine::ParticleSystem* system = ps.get(); system && !system->isPlaying()) return system;
    return nullptr;
}

// Picks a random angle and distance around pos: angle 0 and distance 30 turn (100, 50) into (130,
// 50), with z kept. As the distance is drawn evenly, the points lie denser near the centre.
Engine::Vector3 MoveWithCurve::GetStartPos(const Engine::Vector3& pos) {
    if (!useCircularSpawn) return pos;
    Engine::RandomSource& source = random ? *random : Engine::Random::Source();
    const float angle = source.Range(0.0f, 6.2831855f);
    const float distance = source.Range(0.0f, circleRadius);
    return {pos.x + std::cos(angle) * distance, pos.y + std::sin(angle) * distance, pos.z};
}

// Takes its arguments by value, because it resumes in later frames when references from the caller
// may no longer hold.
Engine::Routine MoveWithCurve::Spawn(Engine::Prefab prefab, Engine::Vector3 start, Engine::Vector3 end,
                                     std::int32_t count, Action onComplete) {
    // Asked to fly nothing, the caller still hears that the flight is over.
    if (count <= 0) {
        if (onComplete) onComplete();
        co_return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(prefab, Parent());
        if (copy) {
            copy->SetActive(true);
            Engine::Ref<Engine::GameObject> handle(copy);
            if (std::find(_animationObjects.begin(), _animationObjects.end(), handle) == _animationObjects.end())
                _animationObjects.push_back(handle);
            // Copies leave one interval apart: with 3 copies and an interval of 0.1 they start at
            // about 0, 0.1 and 0.2 seconds. Only the third carries onComplete.
            const bool isLast = i == count - 1;
            StartCoroutine(Fly(handle, GetStartPos(start), end, isLast, isLast ? onComplete : Action{}));
        } else if (i == count - 1 && onComplete) {
            // If the last copy cannot be made, no flight carries the callback, so it runs here.
            onComplete();
        }
        co_await Engine::WaitForSeconds(interval);
    }
}

Engine::Routine MoveWithCurve::Fly(Engine::Ref<Engine::GameObject> copy, Engine::Vector3 start, Engine::Vector3 end,
                                   bool isLast, Action onComplete) {
    // Without midPos the middle lies halfway between start and end, which makes the path a
    // straight line.
    const Engine::Vector3 mid = midPos ? midPos->position() : Lerp(start, end, 0.5f);
    const float rate = time > 0 ? 1.0f / time : Engine::Mathf::Infinity;
    float p = 0;
    // A copy destroyed from elsewhere ends its flight early, but the landing steps and the
    // callback below still run.
    while (p < 1 && copy) {
        p += rate * Engine::Time::deltaTime();
        const float f = moveCurve.Evaluate(p);
        // Blending the two legs and then the results gives a quadratic curve that bends towards
        // mid without reaching it. With heights 0, 10 and 0 for start, mid and end, f = 0.5 gives
        // 5 on both legs and so a height of 5.
        copy->transform()->SetPosition(Lerp(Lerp(start, mid, f), Lerp(mid, end, f), f));
        copy->transform()->SetLocalScale(Lerp(startSize, endSize, scaleCurve.Evaluate(p)));
        co_await Engine::NextFrame{};
    }
    if (Engine::GameObject* object = copy.get()) Engine::Destroy(object);
    if (useOnPlaceAnimation) {
        // The pulse runs in its own coroutine, so onComplete below does not wait for it.
        if (gameObject()->activeInHierarchy()) StartCoroutine(PulseTarget());
        if (Engine::ParticleSystem* burst = GetOnPlacePS()) {
            burst->transform()->SetPosition(end);
            burst->gameObject()->SetActive(true);
            burst->Play();
        }
    }
    if (isLast && onComplete) onComplete();
}

Engine::Routine MoveWithCurve::PulseTarget() {
    const float rate = speedOnPlace > 0 ? 1.0f / speedOnPlace : Engine::Mathf::Infinity;
    float p = 0;
    while (p < 1) {
        p += rate * Engine::Time::deltaTime();
        if (endPos) endPos->SetLocalScale(Lerp(startSizeOnPlace, endSizeOnPlace, scaleCurveOnPlace.Evaluate(p)));
        co_await Engine::NextFrame{};
    }
    // The last p usually passes 1, so the final scale is written again from the curve's value at
    // exactly 1.
    if (endPos) endPos->SetLocalScale(Lerp(startSizeOnPlace, endSizeOnPlace, scaleCurveOnPlace.Evaluate(1)));
}

}  // namespace Orvyn::UI
