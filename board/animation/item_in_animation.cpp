/*
 * Moves items along timed paths in coroutines that run on this component, not on the item, so the
 * routines hold the item by a Ref and test it again once a frame has passed. Both kinds of flight
 * go through Flight: a curved run to a point past the end, then a shorter straight run back. A
 * refused drop takes a single straight line in WrongDrop. TakeOff comes before each of these
 * routines starts, and touches come back on only when the item arrives.
 */
#include "board/animation/item_in_animation.h"

#include <utility>

#include "board/animation/item_motion.h"
#include "board/animation/wobble_animation.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"

namespace Orvyn::CoreGame {

namespace {

// How far above the turning point (world units) the arc's control point stands.
constexpr float kArcLift = 0.6f;

}  // namespace

// Curves are scene values and no scene sets them yet, so these stand in. They ease both
// phases in and out; the item flies in a little smaller than its cell, swells past full size
// as it nears the turning point, and is back at 1 when it settles.
ItemInAnimation::ItemInAnimation()
    : _x_Curve(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1)),
      _y_Curve(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1)),
      _scaleCurve{{0.0f, 0.6f}, {0.7f, 1.1f}, {1.0f, 1.05f}},
      _scaleCurve2(Engine::AnimationCurve::EaseInOut(0, 1.05f, 1, 1)) {}

Engine::Vector3 ItemInAnimation::CalculatePositionAtDistance(const Engine::Vector3& start, const Engine::Vector3& end,
                                                             float targetDistance) {
    const Engine::Vector3 back = start - end;
    if (back.magnitude() < 0.00001f) return end;
    // From x 0 to x 3 with a distance of 5, the normalized way back is -1, so the point lies at 3
    // + 5 = 8.
    return end - back.normalized() * targetDistance;
}

void ItemInAnimation::TakeOff(Engine::Transform* item) {
    if (_parentTransform) item->SetParent(_parentTransform.get(), true);
    ItemMotion::SetTouchCollider(item, false);
}

void ItemInAnimation::Land(Engine::Transform* item) {
    if (Engine::Transform* container = ItemMotion::ItemContainer(*this)) item->SetParent(container, true);
    ItemMotion::SetTouchCollider(item, true);
}

void ItemInAnimation::PlayItemAnimation(Engine::Transform* item, const Engine::Vector3& start,
                                        const Engine::Vector3& end, Action onEnd) {
    if (!item) return;
    TakeOff(item);
    StartCoroutine(Flight(Engine::Ref<Engine::Transform>(item), start, end, std::move(onEnd)));
}

void ItemInAnimation::PlayItemAnimationWithAction(Engine::Transform* item, const Engine::Vector3& end, Action action) {
    if (!item) {
        // The action still runs without an item, so a caller waiting for it is not left hanging.
        if (action) action();
        return;
    }
    TakeOff(item);
    StartCoroutine(FlightThen(Engine::Ref<Engine::Transform>(item), item->position(), end, std::move(action)));
}

void ItemInAnimation::PlayWrongDropAnimation(Engine::Transform* item, const Engine::Vector3& end, Action onEnd) {
    if (!item) return;
    TakeOff(item);
    StartCoroutine(WrongDrop(Engine::Ref<Engine::Transform>(item), end, std::move(onEnd)));
}

// The points are taken by value because the routine outlives the call that started it; a reference
// would point at the caller's variables after they are gone.
Engine::Routine ItemInAnimation::Flight(Engine::Ref<Engine::Transform> item, Engine::Vector3 start, Engine::Vector3 end,
                                        Action onEnd) {
    const Engine::Vector3 turn = CalculatePositionAtDistance(start, end, distance);
    const Engine::Vector3 control = turn + Engine::Vector3(0, kArcLift, 0);
    // With 0.4 seconds the arc advances 2.5 per second and the settle 5, so the two take about 0.6
    // seconds together.
    const float arcRate = ItemMotion::RateOfDuration(_itemDropTime);
    float t = 0;
    while (t < 1) {
        if (!item) co_return;
        t += Engine::Time::deltaTime() * arcRate;
        const float u = _x_Curve.Evaluate(t);
        // Three nested blends form a quadratic curve: at u = 0.5 the item is at a quarter of
        // start, half of control and a quarter of turn. It bends toward the control point without
        // reaching it.
        item->SetPosition(ItemMotion::Lerp(ItemMotion::Lerp(start, control, u), ItemMotion::Lerp(control, turn, u), u));
        const float scale = _scaleCurve.Evaluate(t);
        item->SetLocalScale({scale, scale, 0});
        co_await Engine::NextFrame{};
    }
    if (!item) co_return;
    item->SetPosition(turn);
    t = 0;
    while (t < 1) {
        if (!item) co_return;
        t += Engine::Time::deltaTime() * arcRate * 2;
        // Nothing snaps the item to the end afterwards, so _y_Curve has to finish at 1 for it to
        // arrive there.
        item->SetPosition(ItemMotion::Lerp(turn, end, _y_Curve.Evaluate(t)));
        const float scale = _scaleCurve2.Evaluate(t);
        item->SetLocalScale({scale, scale, 0});
        co_await Engine::NextFrame{};
    }
    if (!item) co_return;
    if (auto* wobble = FindOne<WobbleAnimation>()) wobble->PlayAfterMoveWobbleAnimation(item.get());
    Land(item.get());
    if (onEnd) onEnd();
}

Engine::Routine ItemInAnimation::FlightThen(Engine::Ref<Engine::Transform> item, Engine::Vector3 start,
                                            Engine::Vector3 end, Action action) {
    // Flight gets an empty action because it skips its own when the item is gone; running the
    // action here covers both outcomes.
    co_await Flight(item, start, end, Action{});
    if (action) action();
}

Engine::Routine ItemInAnimation::WrongDrop(Engine::Ref<Engine::Transform> item, Engine::Vector3 end, Action onEnd) {
    const Engine::Vector3 start = item->position();
    float t = 0;
    while (t < 1) {
        if (!item) co_return;
        t += Engine::Time::deltaTime() * ItemMotion::Rate(_wrongDropSpeed);
        // The shared Lerp does not clamp, so a last step of t = 1.05 would carry the item past its
        // cell.
        item->SetPosition(ItemMotion::Lerp(start, end, Engine::Mathf::Clamp01(t)));
        co_await Engine::NextFrame{};
    }
    if (!item) co_return;
    ItemMotion::SetTouchCollider(item.get(), true);
    if (Engine::Transform* container = ItemMotion::ItemContainer(*this)) item->SetParent(container, true);
    if (onEnd) onEnd();
}

}  // namespace Orvyn::CoreGame
