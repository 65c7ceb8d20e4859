/*
 * Lists the open albums and keeps a tally of picks apart from the record. ShowView rebuilds the
 * album views and resets the tally, OnSelectCard moves it one card at a time, and the use button
 * gathers the picks from the views and hands them to the distribution.
 */
#include "features/collection/views/wild_card_view.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/collection_toast.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "features/collection/views/wild_card_album_view.h"
#include "features/collection/views/wild_card_distribution.h"
#include "features/collection/views/wild_card_ui.h"

namespace Orvyn::Collections {

WildCardUI* WildCardView::Counter() {
    if (!wildCardUI) wildCardUI = Engine::Ref<WildCardUI>(FindOne<WildCardUI>());
    return wildCardUI.get();
}

void WildCardView::ShowView() {
    // A new showing has nothing picked, so it starts locked whatever the last one left behind.
    if (Engine::GameObject* use = _useButton.get()) use->SetActive(false);
    if (Engine::GameObject* locked = _lockedUseButton.get()) locked->SetActive(true);
    // The old views go first; otherwise each showing would add the albums to the list again.
    ClearWildCardAlbumViews();
    SetWildCardAlbumViews();
    BaseView::ShowView();
    if (WildCardUI* counter = Counter()) counter->ShowView();
    if (Engine::ScrollRect* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
}

void WildCardView::HideView() {
    if (WildCardUI* counter = Counter()) counter->HideView();
    BaseView::HideView();
}

void WildCardView::ClearWildCardAlbumViews() {
    for (const Engine::Ref<WildCardAlbumView>& album : _wildCardAlbumViews)
        if (WildCardAlbumView* view = album.get()) Engine::Destroy(view->gameObject());
    _wildCardAlbumViews.clear();
}

void WildCardView::SetWildCardAlbumViews() {
    _selectedCardCount = 0;
    auto* manager = Require<CollectionManager>();
    // This is a working copy that OnSelectCard lowers and raises, so leaving the screen without
    // using the picks needs no undo in the record.
    wildCardCount = manager ? manager->GetWildCardCount() : 0;
    if (!manager) return;
    for (const CollectionAlbumDataSO& album : manager->GetCollectionAlbums()) {
        // Asked for every album, so every album looked at has its record.
        AlbumPlayerData& record = manager->GetAlbumPlayerData(album.albumId);
        if (record.isCompleted || album.IsLocked()) continue;
        auto* view = Engine::Instantiate<WildCardAlbumView>(_wildCardAlbumViewTemplate, _wildCardAlbumViewParent.get());
        if (!view) {
            Engine::Log::Error("[WildCardView] the album view's template did not build; album " + album.albumId +
                               " is not listed");
            continue;
        }
        view->wildCardView = Engine::Ref<WildCardView>(this);
        view->SetAlbumData(album, record);
        _wildCardAlbumViews.emplace_back(view);
    }
}

void WildCardView::OnSelectCard(bool selected) {
    // The two counts move in opposite directions and their sum stays the same: from 3 left and 0
    // picked, a pick gives 2 and 1, and taking it back gives 3 and 0. The use button is free from
    // the first pick on.
    wildCardCount += selected ? -1 : 1;
    _selectedCardCount += selected ? 1 : -1;
    if (Engine::GameObject* locked = _lockedUseButton.get()) locked->SetActive(_selectedCardCount < 1);
    if (Engine::GameObject* use = _useButton.get()) use->SetActive(_selectedCardCount >= 1);
    if (WildCardUI* counter = Counter()) counter->UpdateWildCardCount(wildCardCount);
}

std::vector<Card> WildCardView::SelectedCards() const {
    std::vector<Card> cards;
    // A view destroyed since the list was built is skipped, and its picks with it.
    for (const Engine::Ref<WildCardAlbumView>& album : _wildCardAlbumViews)
        if (const WildCardAlbumView* view = album.get())
            for (Card& card : view->GetSelectedCardDatas()) cards.push_back(std::move(card));
    return cards;
}

void WildCardView::UnlockCardByWildCard() {
    std::vector<Card> cards = SelectedCards();
    // With nothing picked, no distribution is started.
    if (cards.empty()) return;
    if (auto* distribution = Require<WildCardDistribution>())
        distribution->StartAnimateCardsSequentially(std::move(cards));
}

void WildCardView::OnUseButtonClick() {
    // The picks are read while the album views still hold them, and the distribution gets its own
    // list, so hiding this screen afterwards does not affect it.
    UnlockCardByWildCard();
    if (auto* screen = FindOne<IWildCardScreen>()) screen->SetView();
    HideView();
}

void WildCardView::OnLockedUseButtonClick() { ShowCollectionToast(*this, kSelectCardTerm); }

void WildCardView::OnInfoClick() {
    if (auto* screen = FindOne<IWildCardScreen>()) screen->ShowWildCardInfo();
}

}  // namespace Orvyn::Collections
