#pragma once

#include <vector>

#include "board/animation/two_item_merge_indicat_animation.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/item_handler.h"
#include "board/guidance/base_item_finder.h"
#include "board/items/item_ids.h"
#include "board/items/kinds/simple_item.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// Points at two equal items that would merge. Merges inside generator chains come first, then
// merges that open a wrapped item (a wrapped generator before a wrapped simple item), then
// pairs of generators, of simple items and of collectables.
class TwoMergableItemFinder : public BaseItemFinder {
public:
    using TransformList = std::vector<Engine::Ref<Engine::Transform>>;

    // The board's pair indication; found in the scene library when not set.
    Engine::Ref<TwoItemMergeIndicatAnimation> _twoItemMergeIndicatAnimation;

    bool IsMergeableItemAvailable() override;
    void ApplyIndicator() override;
    void StopIndicator() override;

    // A candidate of class Item (active, its asset of the item type and below its chain's top)
    // and the first item of the registry's board list that is another one of the same type and
    // id, not a simple item an order has marked ready. Anything but two entries is no pair.
    template <class Item>
    TransformList GetTwoMergableItems(ItemType itemType) const {
        return Search<Item>(itemType, false);
    }
    // The same, with candidates of generator chains only.
    template <class Item>
    TransformList GetTwoMergableItemsFromSourceChain(ItemType itemType) const {
        return Search<Item>(itemType, true);
    }

    const TransformList& FoundItems() const { return _itemTransformList; }

private:
    template <class Item>
    TransformList Search(ItemType itemType, bool sourceChainOnly) const {
        TransformList result;
        const auto* registry = FindOne<ItemHandler>();
        if (!registry) return result;
        const auto* catalogue = sourceChainOnly ? FindOne<BoardItemDataHandler>() : nullptr;
        for (const Engine::Ref<Item>& candidate : FindAll<Item>()) {
            if (!candidate || !candidate->gameObject()->activeInHierarchy()) continue;
            const auto* data = candidate->BaseItemDataSO();
            if (!data || data->itemType != itemType || data->IsMaxLevel()) continue;
            if (sourceChainOnly && !(catalogue && catalogue->IsSourceChainCategory(data->categoryId.stringId)))
                continue;
            result = {candidate->transform()};
            if (BaseItem* partner = PartnerOf(*registry, candidate.get(), itemType)) {
                result.emplace_back(partner->transform());
                return result;
            }
        }
        return result;
    }
    static BaseItem* PartnerOf(const ItemHandler& registry, const BaseItem* candidate, ItemType itemType);
    TwoItemMergeIndicatAnimation* Indication() const;

    TransformList _itemTransformList;
};

}  // namespace Orvyn::CoreGame
