/*
 * Finds the transform that landed items belong under and switches an item's touches, for the
 * animations that take items out of play while they move; it keeps no state between calls.
 */
#include "board/animation/item_motion.h"

#include "board/grid/items_factory.h"
#include "engine/world/collider2d.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::ItemMotion {

Engine::Transform* ItemContainer(const KestrunFramework::CustomBehaviour& caller) {
    auto* factory = caller.FindOne<ItemsFactory>();
    return factory ? factory->transform() : nullptr;
}

void SetTouchCollider(Engine::Transform* item, bool enabled) {
    if (!item) return;
    if (auto* collider = item->gameObject()->GetComponent<Engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace Orvyn::CoreGame::ItemMotion
