/*
 * Searches for a pair to merge in a fixed order of preference and plays the pair indication on it.
 * IsMergeableItemAvailable fills the list that ApplyIndicator reads, so the search comes first;
 * each search pairs a candidate with what PartnerOf finds for it.
 */
#include "board/guidance/two_mergable_item_finder.h"

#include <functional>

#include "board/generators/simple_source_item.h"
#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/wraped_item.h"

namespace Orvyn::CoreGame {

// The first match in the registry's order wins. The candidate itself is passed over, as it may be
// in the list and would be its own partner.
BaseItem* TwoMergableItemFinder::PartnerOf(const ItemHandler& registry, const BaseItem* candidate, ItemType itemType) {
    const std::string id = candidate->ItemId();
    for (const Engine::Ref<BaseItem>& listed : registry.GetBoardItems()) {
        BaseItem* item = listed.get();
        if (!item || item == candidate || item->ItemType() != itemType || item->ItemId() != id) continue;
        // An item an order waits for is kept for the order.
        if (const auto* simple = dynamic_cast<const SimpleItem*>(item); simple && simple->IsReady()) continue;
        return item;
    }
    return nullptr;
}

bool TwoMergableItemFinder::IsMergeableItemAvailable() {
    // Kept as callables so that a search runs only when those before it found no pair: once the
    // second entry finds two simple items of a generator chain, the search for two generators is
    // not run.
    const std::function<TransformList()> steps[] = {
        [this] { return GetTwoMergableItemsFromSourceChain<WrapedItem>(ItemType::Simple); },
        [this] { return GetTwoMergableItemsFromSourceChain<SimpleItem>(ItemType::Simple); },
        [this] { return GetTwoMergableItems<WrapedItem>(ItemType::Source); },
        [this] { return GetTwoMergableItems<WrapedItem>(ItemType::Simple); },
        [this] { return GetTwoMergableItems<SimpleSourceItem>(ItemType::Source); },
        [this] { return GetTwoMergableItems<SimpleItem>(ItemType::Simple); },
        [this] { return GetTwoMergableItems<CollectableItem>(ItemType::Collectable); },
    };
    for (const auto& step : steps) {
        // A failed search can leave one entry, a candidate without a partner, so the size is what
        // tells a pair, here and in ApplyIndicator.
        _itemTransformList = step();
        if (_itemTransformList.size() == 2) return true;
    }
    return false;
}

TwoItemMergeIndicatAnimation* TwoMergableItemFinder::Indication() const {
    if (_twoItemMergeIndicatAnimation) return _twoItemMergeIndicatAnimation.get();
    return FindOne<TwoItemMergeIndicatAnimation>();
}

void TwoMergableItemFinder::ApplyIndicator() {
    if (_itemTransformList.size() != 2) return;
    if (auto* indication = Indication())
        indication->PlayIndication(_itemTransformList[0].get(), _itemTransformList[1].get());
}

void TwoMergableItemFinder::StopIndicator() {
    if (auto* indication = Indication()) indication->StopIndication();
}

}  // namespace Orvyn::CoreGame
