/*
 * Toggles one card's selection on the wild card screen and keeps its marks, isSelected and the
 * screen's selection in step. Selecting needs a screen with at least one wild card; deselecting
 * needs neither.
 */
#include "features/collection/views/wild_card_album_card.h"

#include "features/collection/views/collection_toast.h"
#include "features/collection/views/wild_card_view.h"

namespace Orvyn::Collections {

void WildCardAlbumCard::SetCard(const AlbumCardData& card, SelectAction onCardSelect) {
    _albumCardData = card;
    _onCardSelect = std::move(onCardSelect);
    if (CardFace* face = _cardView.get()) face->SetCard(card);
}

void WildCardAlbumCard::ShowMark(bool shown) {
    if (Engine::GameObject* mark = _selectedView.get()) mark->SetActive(shown);
    if (Engine::GameObject* banner = _selectedBanner.get()) banner->SetActive(shown);
}

void WildCardAlbumCard::OnClick() {
    WildCardView* screen = wildCardView.get();
    if (isSelected) {
        ShowMark(false);
        isSelected = false;
        if (screen) screen->OnSelectCard(false);
    } else if (!screen || screen->wildCardCount < 1) {
        ShowCollectionToast(*this, kNotEnoughTerm);
    } else {
        screen->OnSelectCard(true);
        isSelected = true;
        ShowMark(true);
    }
    // Runs after a refused tap as well, with false, so a listener can't take each call for a
    // change.
    if (_onCardSelect) _onCardSelect(isSelected);
}

}  // namespace Orvyn::Collections
