/*
 * Plays short scale and tilt effects, using a list of the transforms in motion to keep two effects
 * off the same one. The two board entry points first bring the item to the shared rest scale, then
 * pass a routine to Start, while the interface one goes to Start directly. Start enters the
 * transform in the list and runs the routine, which removes the entry through Release when it
 * finishes. The routines take the scale they find as the size to return to, so the correction has
 * to come before them.
 */
#include "board/animation/wobble_animation.h"

#include <algorithm>

#include "board/animation/item_motion.h"
#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

// Curves are scene values and no scene sets them yet; these stand in with a short squash
// that overshoots once and settles back to 1, and a landing tilt that swings once each way
// and comes back upright.
WobbleAnimation::WobbleAnimation()
    : _wabbleCurve{{0.0f, 1.0f}, {0.3f, 1.15f}, {0.65f, 0.93f}, {1.0f, 1.0f}},
      _wabbleCurve2{{0.0f, 1.0f}, {0.35f, 1.12f}, {0.7f, 0.95f}, {1.0f, 1.0f}},
      _rotationCurve{{0.0f, 0.0f}, {0.3f, 1.0f}, {0.65f, -0.5f}, {1.0f, 0.0f}} {}

void WobbleAnimation::SetLastAnimatedItemScale(Engine::Transform* item) {
    if (ItemMotion::IsZero(lastAnimatedItemScale_)) {
        lastAnimatedItemScale_ = item->localScale();
        return;
    }
    if (!ItemMotion::IsZero(item->localScale() - lastAnimatedItemScale_)) item->SetLocalScale(lastAnimatedItemScale_);
}

bool WobbleAnimation::IsWobbling(const Engine::Transform* item) const {
    return std::any_of(animatedItemTransformList_.begin(), animatedItemTransformList_.end(),
                       [item](const Wobbling& entry) {
                           // An entry without a routine counts as wobbling, which covers the time
                           // between its listing and the storing of its handle in Start.
                           return entry.item.get() == item && (!entry.routine || entry.routine.IsRunning());
                       });
}

void WobbleAnimation::Start(Engine::Transform* item, Engine::Routine wobble) {
    std::erase_if(animatedItemTransformList_,
                  [](const Wobbling& entry) { return !entry.item || (entry.routine && !entry.routine.IsRunning()); });
    if (IsWobbling(item)) return;
    // The entry goes in before the routine starts, so a routine that finished during the call
    // would find it and remove it.
    animatedItemTransformList_.push_back({Engine::Ref<Engine::Transform>(item), {}});
    Engine::Coroutine routine = StartCoroutine(std::move(wobble));
    if (!routine) {
        // Left in the list without a handle, the entry would block all later wobbles of this item.
        Release(item);
        return;
    }
    // The entry is looked up again instead of kept by reference, since the list may have changed
    // while the routine started.
    for (Wobbling& entry : animatedItemTransformList_)
        if (entry.item.get() == item) entry.routine = routine;
}

void WobbleAnimation::Release(const Engine::Transform* item) {
    std::erase_if(animatedItemTransformList_,
                  [item](const Wobbling& entry) { return !entry.item || entry.item.get() == item; });
}

void WobbleAnimation::PlayWobbleAnimation(Engine::Transform* item) {
    if (!item) return;
    SetLastAnimatedItemScale(item);
    Start(item, TapWobble(Engine::Ref<Engine::Transform>(item)));
}

void WobbleAnimation::PlayAfterMoveWobbleAnimation(Engine::Transform* item) {
    if (!item) return;
    SetLastAnimatedItemScale(item);
    Start(item, LandingWobble(Engine::Ref<Engine::Transform>(item)));
}

void WobbleAnimation::PlayWobbleUIAnimation(Engine::Transform* item) {
    // With no scale correction here, dropping repeated requests is what keeps a half-squashed size
    // from being read as the element's own.
    if (item) Start(item, TapWobble(Engine::Ref<Engine::Transform>(item)));
}

Engine::Routine WobbleAnimation::TapWobble(Engine::Ref<Engine::Transform> item) {
    // The address is kept only for comparison in Release and is not dereferenced, as the item may
    // be gone by then.
    const Engine::Transform* key = item.get();
    const Engine::Vector3 rest = item->localScale();
    float t = 0;
    while (t < 1 && item) {
        t += Engine::Time::deltaTime() * ItemMotion::Rate(_speed);
        const float factor = _wabbleCurve.Evaluate(t);
        // Depth keeps its scale; a rest of 0.75 and a factor of 1.15 give 0.8625 in x and y.
        item->SetLocalScale({rest.x * factor, rest.y * factor, rest.z});
        co_await Engine::NextFrame{};
    }
    Release(key);
}

Engine::Routine WobbleAnimation::LandingWobble(Engine::Ref<Engine::Transform> item) {
    const Engine::Transform* key = item.get();
    const Engine::Vector3 rest = item->localScale();
    const Engine::Vector3 angles = item->localEulerAngles();
    const Engine::Vector3 tilt{0, 0, _zRotation};
    float t = 0;
    while (t < 1 && item) {
        t += Engine::Time::deltaTime() * ItemMotion::Rate(_speed);
        // The blend must stay unclamped: for an upright item and a tilt of 8 degrees, a curve
        // value of -0.5 swings it to -4.
        item->SetLocalEulerAngles(ItemMotion::Lerp(angles, tilt, _rotationCurve.Evaluate(t)));
        const float factor = _wabbleCurve2.Evaluate(t);
        item->SetLocalScale({rest.x * factor, rest.y * factor, rest.z});
        co_await Engine::NextFrame{};
    }
    if (item) item->SetLocalEulerAngles(angles);
    Release(key);
}

}  // namespace Orvyn::CoreGame
