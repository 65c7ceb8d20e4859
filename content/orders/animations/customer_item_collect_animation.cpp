/*
 * Sends a batch of pooled icons from this object to the character gift stack. SetSprite fills the
 * batch, PlayOrderCompleteAnimation hands copies of it to a routine on the order handler, and that
 * routine starts one flight per icon with a pause between them. The last icon's landing calls
 * ResetData, which empties the batch so that the pool can be used again from its start. As the
 * routines run on another object, they must check that what they touch still exists after each
 * wait.
 */
#include "content/orders/animations/customer_item_collect_animation.h"

#include <algorithm>
#include <utility>

#include "board/grid/sprite_handler.h"
#include "board/guidance/character_gift_view.h"
#include "content/orders/game_order_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

void CustomerItemCollectAnimation::SetSprite(const std::string& itemId) {
    if (_currentItemCount >= _items.size() || !_items[_currentItemCount]) {
        // The pool is the template's; more icons than it holds would index past it.
        Engine::Log::Warning("CustomerItemCollectAnimation: no free icon for " + itemId);
        return;
    }
    // The id and the icon are added together, so both lists share one index, which the flights
    // rely on to pair them.
    _rewardIdList.push_back(itemId);
    Engine::Image* image = _items[_currentItemCount].get();
    if (auto* sprites = FindOne<SpriteHandler>()) image->SetSprite(sprites->GetItemSprite(itemId));
    _currentItem.emplace_back(image);
    ++_currentItemCount;
}

void CustomerItemCollectAnimation::PlayOrderCompleteAnimation(std::function<void()> action) {
    auto* host = FindOne<OrderSystem::GameOrderHandler>();
    if (!host) {
        Engine::Log::Error("CustomerItemCollectAnimation: no order handler to run the flights on");
        return;
    }
    host->StartCoroutine(PlayItemsAnimation(_currentItem, _rewardIdList, std::move(action)));
}

Engine::Routine CustomerItemCollectAnimation::PlayItemsAnimation(std::vector<Engine::Ref<Engine::Image>> items,
                                                                 std::vector<std::string> ids,
                                                                 std::function<void()> action) {
    // A routine, not a callback: between its waits it asks whether this animation still lives.
    Engine::Ref<CustomerItemCollectAnimation> alive(this);
    // With the default 0.15 s, three icons start at 0, 0.15 and 0.3 s. The value is copied because
    // the component may be gone after a wait.
    const float delay = _delay;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!alive) co_return;
        auto* host = FindOne<OrderSystem::GameOrderHandler>();
        if (!host || !items[i]) continue;
        items[i]->gameObject()->SetActive(true);
        std::function<void()> first;
        // Only the last icon carries the reset; an earlier one would empty the batch while others
        // are still in the air.
        if (i + 1 == items.size()) first = Engine::BindTo(this, &CustomerItemCollectAnimation::ResetData);
        host->StartCoroutine(PlayItemMoveAnimation(items[i], i < ids.size() ? ids[i] : std::string(), first, action));
        co_await Engine::WaitForSeconds(delay);
    }
}

Engine::Routine CustomerItemCollectAnimation::PlayItemMoveAnimation(Engine::Ref<Engine::Image> item, std::string itemId,
                                                                    std::function<void()> action,
                                                                    std::function<void()> action1) {
    auto* stack = FindOne<CharacterGiftView>();
    if (!stack) co_return;
    Engine::Ref<CharacterGiftView> gifts(stack);
    // Both ends are read once, before the first wait, so a flight does not follow a stack that
    // moves. The start is this object's place, not the icon's own.
    const Engine::Vector3 start = transform()->position();
    const Engine::Vector3 end = stack->transform()->position();
    // Speed and curve are copied for the same reason: the loop below then needs no member of this
    // component. At the default 1.5 a flight takes about 0.67 s.
    const float speed = _speed;
    const Engine::AnimationCurve curve = _movementCurve;
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * speed;
        if (!item) co_return;
        const float h = Engine::Mathf::Clamp01(t);
        // The curve scales the whole interpolated y, not just an offset. Halfway between y 2 and y
        // 6 the line is at 4, and a curve value of 1.5 puts the icon at 6; a constant 1 gives a
        // straight path.
        item->transform()->SetPosition({start.x + (end.x - start.x) * h, curve.Evaluate(t) * (start.y + (end.y - start.y) * h),
                                        start.z + (end.z - start.z) * h});
        co_await Engine::NextFrame{};
    }
    if (item) item->gameObject()->SetActive(false);
    // The reset, if this flight has one, runs before the caller's landing action, and the gift is
    // shown last.
    if (action) action();
    if (action1) action1();
    if (gifts && !itemId.empty()) gifts->SetLatestGiftReward(itemId);
}

void CustomerItemCollectAnimation::ResetData() {
    _currentItem.clear();
    _rewardIdList.clear();
    _currentItemCount = 0;
    // The callback comes after the clearing, so icons it sets begin a new batch at pool index 0.
    if (_completeAction) _completeAction();
}

}  // namespace Orvyn::CoreGame
