/*
 * Shows a card by hiding the listed faces, then filling and showing the first one whose kind
 * matches.
 */
#include "features/collection/views/card_view.h"

namespace Orvyn::Collections {

void CardView::SetCard(const AlbumCardData& card) {
    ResetCard();
    if (BaseCardTypeView* face = GetCardViewByType(card.cardType)) {
        // The face gets its data while still hidden, so it does not appear with the previous
        // card's contents.
        face->SetCardData(card);
        face->ShowCard();
    }
    ShowCard();
}

void CardView::ResetCard() {
    for (const CardViewByType& entry : _cardViews)
        if (BaseCardTypeView* face = entry.cardView.get()) face->HideCard();
}

BaseCardTypeView* CardView::GetCardViewByType(AlbumCardType type) const {
    for (const CardViewByType& entry : _cardViews)
        if (entry.cardType == type) return entry.cardView.get();
    return nullptr;
}

}  // namespace Orvyn::Collections
