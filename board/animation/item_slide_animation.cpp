/*
 * Moves an item in a straight line between two places that are followed while it travels.
 * PlaySlideAnimation settles the cases without an item or an end, takes the item out of play and
 * hands everything the routine needs to Slide. Slide then runs on the item and, on arrival,
 * restores touches, parent and control to the caller, in that order.
 */
#include "board/animation/item_slide_animation.h"

#include <utility>

#include "board/animation/item_motion.h"
#include "board/items/base_item.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"

namespace Orvyn::CoreGame {

void ItemSlideAnimation::PlaySlideAnimation(BaseItem* item, Engine::Transform* start, Engine::Transform* end,
                                            Action onEnd) {
    if (!item) return;
    if (!end) {
        // Nowhere to go: the item lands where it stands rather than being left mid-move.
        Engine::Log::Warning("[ItemSlideAnimation] No end place for the slide of " + item->ItemId() + ".");
        if (onEnd) onEnd();
        return;
    }
    Engine::Transform* moved = item->transform();
    if (_parentTransform) moved->SetParent(_parentTransform.get(), true);
    ItemMotion::SetTouchCollider(moved, false);
    // Slide is static and gets the speed and container as arguments, because it runs on the item
    // and must not depend on this component still existing. The container is therefore looked up
    // at the start, not on landing.
    item->StartCoroutine(Slide(Engine::Ref<Engine::Transform>(moved), Engine::Ref<Engine::Transform>(start),
                               Engine::Ref<Engine::Transform>(end), _speed,
                               Engine::Ref<Engine::Transform>(ItemMotion::ItemContainer(*this)), std::move(onEnd)));
}

Engine::Routine ItemSlideAnimation::Slide(Engine::Ref<Engine::Transform> item, Engine::Ref<Engine::Transform> start,
                                          Engine::Ref<Engine::Transform> end, float speed,
                                          Engine::Ref<Engine::Transform> container, Action onEnd) {
    // Without a start place the slide starts where the item stands; a place that vanishes on
    // the way keeps its last position.
    Engine::Vector3 from = start ? start->position() : item->position();
    Engine::Vector3 to = end->position();
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * ItemMotion::Rate(speed);
        if (start) from = start->position();
        if (end) to = end->position();
        // The blend uses the current places: at t = 0.5, with from at x 0 and an end that has
        // moved from 4 to 6, the item stands at 3.
        item->SetPosition(ItemMotion::Lerp(from, to, Engine::Mathf::Clamp01(t)));
        co_await Engine::NextFrame{};
    }
    ItemMotion::SetTouchCollider(item.get(), true);
    if (container) item->SetParent(container.get(), true);
    if (onEnd) onEnd();
}

}  // namespace Orvyn::CoreGame
