/*
 * Flies a handful of pooled icons from a counter to a receiver and runs the caller's action after
 * a computed wait. PlayReductionAnimation packs the points, spin and count into a request, Launch
 * releases the icons one by one, and a Fly routine per icon moves it, shakes the receiver and
 * hands the icon back. Launch does not wait for the Fly routines; the two agree only through
 * _animationTime and _itemMoveDelay. An icon's active flag is what marks it as taken.
 */
#include "ui/reward_fx/currency_reduction_animation.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/flight_path.h"

namespace Orvyn::UI {

using Engine::Vector3;

Engine::Transform* CurrencyReductionAnimation::MakeIcon() {
    Engine::GameObject* icon = Engine::Instantiate(iconTemplate, transform());
    if (!icon) return nullptr;
    icon->SetActive(false);
    _poolObjects.emplace_back(icon->transform());
    return icon->transform();
}

void CurrencyReductionAnimation::GeneratePool() {
    // Built again, the old icons go rather than linger unused under the animation.
    for (const auto& icon : _poolObjects)
        if (Engine::Transform* t = icon.get()) Engine::Destroy(t->gameObject());
    _poolObjects.clear();
    if (!iconTemplate) return;
    for (std::int32_t i = 0; i < poolCount; ++i)
        if (!MakeIcon()) break;
}

// Does not reserve the icon: until the caller activates it, the next call returns the same one.
// When all are in flight the pool grows beyond poolCount.
Engine::Transform* CurrencyReductionAnimation::GetObjectFromPool() {
    for (const auto& icon : _poolObjects)
        if (Engine::Transform* t = icon.get(); t && !t->gameObject()->activeSelf()) return t;
    return iconTemplate ? MakeIcon() : nullptr;
}

void CurrencyReductionAnimation::AddInPool(Engine::Transform* icon) {
    if (icon) icon->gameObject()->SetActive(false);
}

void CurrencyReductionAnimation::PlayReductionAnimation(const Foundation::RewardData& rewardData, const Vector3& startPos,
                                                        Engine::Transform* endPos, Action action, float itemRotation) {
    Request request;
    request.start = startPos;
    request.receiver = endPos;
    // The end is fixed here, so a receiver that moves later is still shaken, but the icons land
    // where it was.
    request.end = endPos ? endPos->position() : startPos;
    request.rotation = itemRotation;
    // A quantity of 250 gives 5 icons, 3 gives 3, and a negative one gives 0, which flies nothing
    // yet still runs the action.
    request.count = std::clamp(rewardData.quantity, 0, kMaxIcons);
    _currencyCount = request.count;
    if (!endPos) Engine::Log::Warning("CurrencyReductionAnimation: no receiver; the icons stay at the counter");
    if (!gameObject()->activeInHierarchy()) {
        // Nothing can fly, but the caller goes on in the action: it must still run.
        Engine::Log::Error("CurrencyReductionAnimation: inactive; the spend of " + rewardData.rewardId.stringId +
                           " completes without a flight");
        if (action) action();
        return;
    }
    StartCoroutine(Launch(request, std::move(action)));
}

Engine::Routine CurrencyReductionAnimation::Launch(Request request, Action action) {
    for (std::int32_t i = 0; i < request.count; ++i) {
        if (Engine::Transform* icon = GetObjectFromPool()) {
            icon->gameObject()->SetActive(true);
            StartCoroutine(Fly(Engine::Ref<Engine::Transform>(icon), request));
        }
        co_await Engine::WaitForSeconds(_itemMoveDelay);
    }
    // The launch delays are counted a second time as margin. With the default times and 3 icons,
    // the last leaves at about 0.2 s and lands at about 0.7 s, while the action runs at about 0.3
    // + 0.5 + 0.3 = 1.1 s.
    co_await Engine::WaitForSeconds(_animationTime + _itemMoveDelay * static_cast<float>(request.count));
    if (action) action();
}

Engine::Routine CurrencyReductionAnimation::Fly(Engine::Ref<Engine::Transform> icon, Request request) {
    // Progress per second: 0.5 s gives a rate of 2, so a frame of 0.02 s adds 0.04.
    const float rate = _animationTime > 0 ? 1.0f / _animationTime : Engine::Mathf::Infinity;
    float angle = 0;
    float i = 0;
    while (i < 1) {
        const float dt = Engine::Time::deltaTime();
        i += dt * rate;
        // The icon may be destroyed between two frames, for instance by GeneratePool, so it is
        // checked after each resume.
        if (!icon) co_return;
        const float p = std::clamp(i, 0.0f, 1.0f);
        const Vector3 mid = _mid1 ? _mid1->position() : Vector3::LerpUnclamped(request.start, request.end, 0.5f);
        icon->SetPosition(FlightPath::Quadratic(request.start, mid, request.end, p));
        const float s = _scaleAnimationCurve.Evaluate(i);
        icon->SetLocalScale(Vector3(s, s, s));
        angle += dt * request.rotation;
        icon->SetLocalRotation(Engine::Quaternion::Euler(Vector3(0, 0, angle)));
        co_await Engine::NextFrame{};
    }
    if (!icon) co_return;
    if (Engine::Transform* receiver = request.receiver.get()) {
        // The parent is shaken when there is one, so whatever else sits under it shakes along. The
        // follow-up tween brings the scale to 1, whatever it was before.
        Engine::Ref<Engine::Transform> shaken(receiver->parent() ? receiver->parent() : receiver);
        Engine::Tweens::ShakeScale(shaken.get(), 0.15f, 0.3f, 5, 50.0f, true).OnComplete([shaken] {
            if (shaken) Engine::Tweens::Scale(shaken.get(), 1.0f, 0.1f);
        });
    }
    if (ml())
        if (auto* handler = FindOne<CurrencyCollectAnimationHandler>())
            handler->PlayCurrencyReachedParticle(icon->position());
    // Comes last because the icon can be taken for another flight from here on.
    AddInPool(icon.get());
}

}  // namespace Orvyn::UI
