/*
 * Flies served items to their targets and counts the flights so that one end action follows the
 * last landing. PlayAnimation adds to the count and starts a routine, or lands the item at once.
 * Both ways finish in Land, which takes the flight off the count again. The end action must be set
 * before the last landing, and it stays stored for later batches until replaced.
 */
#include "content/orders/animations/order_item_serve_animation.h"

#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"

namespace Orvyn::CoreGame {

void OrderItemServeAnimation::PlayAnimation(Engine::Transform* itemTransform, Engine::Transform* targetTransform,
                                            Action action) {
    // Counted before the early exit because Land always subtracts one. With two flights the count
    // goes 1, 2, then 1, 0, and the end action runs at the second landing. An instant landing with
    // no other flight in the air runs it before this call returns.
    ++_count;
    if (!itemTransform || !gameObject()->activeInHierarchy()) {
        // Nothing to fly (or nowhere to run the flight): the item lands at once.
        Land(targetTransform, action);
        return;
    }
    if (_parentTransform) itemTransform->SetParent(_parentTransform.get(), true);
    StartCoroutine(ItemMoveAnimation(itemTransform, targetTransform, std::move(action)));
}

void OrderItemServeAnimation::FireAction() {
    if (_count == 0 && _animationEndAction) _animationEndAction();
}

Engine::Routine OrderItemServeAnimation::ItemMoveAnimation(Engine::Ref<Engine::Transform> item,
                                                           Engine::Ref<Engine::Transform> target, Action action) {
    // A flying item can no longer be picked up.
    if (auto* collider = item->gameObject()->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
    const Engine::Vector3 start = item->position();
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _itemDropSpeed;
        // An item destroyed in flight ends the loop but still lands, so the batch can finish.
        if (!item) break;
        const Engine::Vector3 end = target ? target->position() : start;
        const float e = _speedCurve.Evaluate(t);
        // The position curves multiply the coordinate itself, not the offset from the start. From
        // x 2 to 6 with e at 0.5, x is 4; an x curve value of 1.1 makes it 4.4.
        item->SetPosition({(start.x + (end.x - start.x) * e) * _xPositionCurve.Evaluate(t),
                           (start.y + (end.y - start.y) * e) * _yPositionCurve.Evaluate(t),
                           start.z + (end.z - start.z) * e});
        const float scale = _scaleCurve.Evaluate(t);
        item->SetLocalScale({scale, scale, 0});
        co_await Engine::NextFrame{};
    }
    Land(target.get(), action);
}

void OrderItemServeAnimation::Land(Engine::Transform* target, const Action& action) {
    // Subtracted before the action runs, so the action no longer sees this flight in
    // FlightsInProgress. If the action starts another flight, the count is above 0 again and the
    // end action waits for it.
    --_count;
    if (action) action();
    if (target) target->gameObject()->SetActive(false);
    if (_count == 0 && _animationEndAction) {
        // The end action may start the next batch's bookkeeping; take it first.
        Action end = _animationEndAction;
        end();
    }
}

}  // namespace Orvyn::CoreGame
