#pragma once

#include "board/animation/item_blink_animation.h"
#include "board/grid/item_handler.h"
#include "board/guidance/base_item_finder.h"
#include "board/items/item_ids.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// Points at a chest waiting on the board by making it blink.
class SingleItemFinder : public BaseItemFinder {
public:
    // The board's blink; found in the scene library when not set.
    Engine::Ref<ItemBlinkAnimation> _itemBlinkAnimation;

    bool IsMergeableItemAvailable() override;
    void ApplyIndicator() override;
    void StopIndicator() override;

    // The first component of class Item the scene library knows, in its order, that is active,
    // whose asset is of the item type and that stands on the board (listed by the registry).
    template <class Item>
    Engine::Transform* GetSpecialItem(ItemType itemType) const {
        const auto* registry = FindOne<ItemHandler>();
        if (!registry) return nullptr;
        for (const Engine::Ref<Item>& item : FindAll<Item>()) {
            if (!item || !item->gameObject()->activeInHierarchy()) continue;
            const auto* data = item->BaseItemDataSO();
            if (!data || data->itemType != itemType) continue;
            if (OnBoard(*registry, item.get())) return item->transform();
        }
        return nullptr;
    }

    Engine::Transform* FoundItem() const { return _itemTransform.get(); }

private:
    static bool OnBoard(const ItemHandler& registry, const BaseItem* item);
    ItemBlinkAnimation* Blink() const;

    Engine::Ref<Engine::Transform> _itemTransform;
};

}  // namespace Orvyn::CoreGame
