/*
 * Shows and hides a wild-card count that callers may overwrite while it is visible.
 */
#include "features/collection/views/wild_card_ui.h"

#include "engine/culture/culture.h"
#include "features/collection/collection_manager.h"

namespace Orvyn::Collections {

void WildCardUI::UpdateWildCardCount(std::int32_t count) {
    if (auto* text = wildCardCountText.get()) text->SetText(Engine::Culture::FormatInteger(count));
}

void WildCardUI::ShowView() {
    auto* manager = FindOne<CollectionManager>();
    // Each showing starts again from the record, dropping a count set by UpdateWildCardCount;
    // without a manager it shows 0.
    UpdateWildCardCount(manager ? manager->GetWildCardCount() : 0);
    gameObject()->SetActive(true);
}

void WildCardUI::HideView() { gameObject()->SetActive(false); }

}  // namespace Orvyn::Collections
