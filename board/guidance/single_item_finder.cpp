/*
 * Finds a special item on the board and makes it blink. The search stores the transform that
 * ApplyIndicator plays on, so it has to run first.
 */
#include "board/guidance/single_item_finder.h"

#include "board/items/kinds/special_item.h"

namespace Orvyn::CoreGame {

bool SingleItemFinder::OnBoard(const ItemHandler& registry, const BaseItem* item) {
    // Compares the objects themselves, not their ids: an equal item on the board is no match.
    for (const Engine::Ref<BaseItem>& listed : registry.GetBoardItems())
        if (listed.get() == item) return true;
    return false;
}

ItemBlinkAnimation* SingleItemFinder::Blink() const {
    if (_itemBlinkAnimation) return _itemBlinkAnimation.get();
    return FindOne<ItemBlinkAnimation>();
}

bool SingleItemFinder::IsMergeableItemAvailable() {
    _itemTransform = GetSpecialItem<SpecialItem>(ItemType::Special);
    return static_cast<bool>(_itemTransform);
}

void SingleItemFinder::ApplyIndicator() {
    if (auto* blink = Blink()) blink->PlayItemBlinkAnimation(_itemTransform.get());
}

void SingleItemFinder::StopIndicator() {
    if (auto* blink = Blink()) blink->StopItemBlinkAnimation();
}

}  // namespace Orvyn::CoreGame
