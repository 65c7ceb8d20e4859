/*
 * Lifts the board items a booster accepts under a separate parent and shows the overlay, then
 * undoes both when the drag ends. Both passes walk the item registry and skip entries that are no
 * longer live.
 */
#include "board/input/drag_highlighter.h"

#include "board/grid/item_handler.h"
#include "board/items/capabilities/i_booster.h"

namespace Orvyn::CoreGame {

void DragHighlighter::HighlightItems(const IBooster* booster) {
    auto* registry = FindOne<ItemHandler>();
    if (!booster || !registry || !parent) return;
    for (const auto& item : registry->GetBoardItems())
        if (BaseItem* live = item.get(); live && booster->CanBoosterApplyOnItem(live))
            live->transform()->SetParent(parent->transform());
    if (spriteRenderer) spriteRenderer->gameObject()->SetActive(true);
}

// Moves all live board items back, not just the lifted ones, so no list of lifted items has to be
// kept.
void DragHighlighter::DeHighLightItems() {
    if (auto* registry = FindOne<ItemHandler>(); registry && _itemsFactoryTransform)
        for (const auto& item : registry->GetBoardItems())
            if (BaseItem* live = item.get()) live->transform()->SetParent(_itemsFactoryTransform.get());
    if (spriteRenderer) spriteRenderer->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
