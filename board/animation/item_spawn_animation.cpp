/*
 * Scales and turns an appearing item into place with one shared routine, Pop. The overload for a
 * board item has it take its position first and leaves its scale alone; the overload for a
 * transform first brings the scale to a remembered one. Pop then treats whatever scale it finds as
 * full size.
 */
#include "board/animation/item_spawn_animation.h"

#include <utility>

#include "board/animation/item_motion.h"
#include "board/items/base_item.h"
#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

// Curves are scene values and no scene sets them yet, so these stand in: the item swells a
// little past its size and settles, turning upright over the first part of the pop.
ItemSpawnAnimation::ItemSpawnAnimation()
    : _scaleCurve{{0.0f, 0.0f}, {0.6f, 1.15f}, {1.0f, 1.0f}},
      _rotationCurve(Engine::AnimationCurve::EaseInOut(0, 0, 0.7f, 1)) {}

void ItemSpawnAnimation::PlayItemSpawnAnimation(BaseItem* item, Action action) {
    if (!item) {
        if (action) action();
        return;
    }
    StartCoroutine(PlaceThenPop(Engine::Ref<BaseItem>(item), std::move(action)));
}

Engine::Coroutine ItemSpawnAnimation::PlayItemSpawnAnimation(Engine::Transform* item, Action action) {
    if (!item) {
        if (action) action();
        return {};
    }
    // A zero scale means none is remembered yet. The correction must come before Pop reads its
    // rest scale: an item stopped at 0.4 of its size would otherwise pop to 0.4 again.
    if (ItemMotion::IsZero(lastAnimatedItemScale_))
        lastAnimatedItemScale_ = item->localScale();
    else if (!ItemMotion::IsZero(item->localScale() - lastAnimatedItemScale_))
        item->SetLocalScale(lastAnimatedItemScale_);
    return StartCoroutine(Pop(Engine::Ref<Engine::Transform>(item), std::move(action)));
}

void ItemSpawnAnimation::StopAllAnimation() { StopAllCoroutines(); }

Engine::Routine ItemSpawnAnimation::PlaceThenPop(Engine::Ref<BaseItem> item, Action action) {
    item->SetPosition();
    co_await Pop(Engine::Ref<Engine::Transform>(item->transform()), std::move(action));
}

Engine::Routine ItemSpawnAnimation::Pop(Engine::Ref<Engine::Transform> item, Action action) {
    if (action) action();
    // The action has just run and may have destroyed the item, so this test has to follow it.
    if (!item) co_return;
    const Engine::Vector3 rest = item->localScale();
    const Engine::Vector3 angles = item->localEulerAngles();
    const Engine::Vector3 tilt{0, 0, _zRotation};
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * ItemMotion::Rate(_speed);
        // With a tilt of 15 degrees and an upright item, a curve value of 0.5 gives 7.5 degrees.
        item->SetLocalEulerAngles(ItemMotion::Lerp(tilt, angles, _rotationCurve.Evaluate(t)));
        item->SetLocalScale(rest * _scaleCurve.Evaluate(t));
        co_await Engine::NextFrame{};
        if (!item) co_return;
    }
    item->SetLocalEulerAngles(Engine::Vector3::zero());
}

}  // namespace Orvyn::CoreGame
