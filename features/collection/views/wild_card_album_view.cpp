/*
 * Lists one album's missing cards and reports which are picked. SetAlbumData fills the header,
 * then SetWildCardAlbumCards makes a view for each card the player's record lacks. Each view gets
 * a callback into OnCardSelect, which does no more than switch the one-card-left tip. The picks
 * themselves stay in each card's isSelected, and GetSelectedCardDatas reads them when asked.
 */
#include "features/collection/views/wild_card_album_view.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "features/collection/views/wild_card_album_card.h"
#include "features/collection/views/wild_card_view.h"

namespace Orvyn::Collections {

void WildCardAlbumView::SetAlbumData(const CollectionAlbumDataSO& album, const AlbumPlayerData& record) {
    _albumId = album.albumId;
    if (auto* tip = _rewardToolTipUI.get()) tip->SetReward(album.albumRewards);
    if (auto* drag = _scrollConflictManager.get()) drag->SetForwardUnusedDrags(true);
    if (auto* name = _albumName.get()) name->SetTerm(album.albumName);
    if (auto* count = _unlockCardCountText.get())
        count->SetText(Engine::Culture::FormatInteger(static_cast<std::int64_t>(record.unLockedCards.size())) + "/" +
                       Engine::Culture::FormatInteger(static_cast<std::int64_t>(album.albumCards.size())));
    SetWildCardAlbumCards(album, record);
}

void WildCardAlbumView::SetWildCardAlbumCards(const CollectionAlbumDataSO& album, const AlbumPlayerData& record) {
    for (const AlbumCardData& card : album.albumCards) {
        if (record.IsCardUnlocked(card.cardId)) continue;
        auto* view = Engine::Instantiate<WildCardAlbumCard>(_wildCardAlbumCardTemplate, _wildCardAlbumCardParent.get());
        // A failed build costs this card alone; the loop goes on to list the rest.
        if (!view) {
            Engine::Log::Error("[WildCardAlbumView] the card's template did not build; card " + card.cardId +
                               " is not listed");
            continue;
        }
        view->wildCardView = wildCardView;
        view->SetCard(card, Engine::BindTo(this, [this](bool selected) { OnCardSelect(selected); }));
        _wildCardAlbumCards.emplace_back(view);
    }
    // Decided after the loop, once the number of listed cards is known: 8 of 9 unlocked lists one
    // and shows the tip, 7 of 9 hides it.
    if (Engine::GameObject* tip = _albumCompleteToolTip.get()) tip->SetActive(_wildCardAlbumCards.size() == 1);
}

std::vector<Card> WildCardAlbumView::GetSelectedCardDatas() const {
    std::vector<Card> cards;
    for (const Engine::Ref<WildCardAlbumCard>& card : _wildCardAlbumCards)
        if (const WildCardAlbumCard* view = card.get(); view && view->isSelected)
            cards.emplace_back(_albumId, view->CardId());
    return cards;
}

// Picking the sole listed card hides the tip and letting it go brings it back; with two or more
// listed it stays off.
void WildCardAlbumView::OnCardSelect(bool selected) {
    if (Engine::GameObject* tip = _albumCompleteToolTip.get())
        tip->SetActive(!selected && _wildCardAlbumCards.size() == 1);
}

void WildCardAlbumView::OnGiftBoxClick() {
    if (auto* tip = _rewardToolTipUI.get()) tip->ShowToolTip(false);
}

}  // namespace Orvyn::Collections
