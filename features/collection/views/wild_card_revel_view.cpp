/*
 * Runs one claim from showing to grant: ShowView keeps the album and card, OnClaimClick starts the
 * flight, and OnAnimateComplete spends the wild card and unlocks the card. The record changes only
 * at that last step, which is also reached directly when no flight can start.
 */
#include "features/collection/views/wild_card_revel_view.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "features/collection/views/wild_card_progress_ui.h"

namespace Orvyn::Collections {

void WildCardRevelView::ShowView(const std::string& albumId, const AlbumCardData& card) {
    if (Engine::GameObject* main = _mainView.get()) main->SetActive(true);
    _albumId = albumId;
    _cardData = card;
    _claiming = false;
    if (CardFace* face = _cardView.get()) face->SetCard(card);
    BaseView::ShowView();
}

void WildCardRevelView::OnClaimClick() {
    // One claim a showing: a second tap before the flight lands spends nothing more.
    if (_claiming) return;
    _claiming = true;
    if (Engine::GameObject* main = _mainView.get()) main->SetActive(false);
    MoveCardToAlbumView();
}

void WildCardRevelView::MoveCardToAlbumView() {
    if (UI::BaseUiAnimation* animation = uiAnimation.get()) animation->BlockInput(true);
    auto* screen = FindOne<IWildCardScreen>();
    Engine::Transform* thumb = screen ? screen->GetAlbumThumbView(_albumId) : nullptr;
    // OnClaimClick has turned the main view off by now, so a curve object placed under it counts
    // as inactive here and the claim completes without a flight.
    UI::MoveWithCurve* curve = _moveWithCurve.get();
    // A flight that cannot start would never land, and the card would never be granted.
    if (curve && thumb && curve->gameObject()->activeInHierarchy())
        curve->Animate(1, thumb, Engine::BindTo(this, &WildCardRevelView::OnAnimateComplete));
    else
        OnAnimateComplete();
}

void WildCardRevelView::OnAnimateComplete() {
    // Hides first, so the popup closes on the early returns below too.
    HideView();
    auto* manager = Require<CollectionManager>();
    if (!manager) return;
    if (manager->GetWildCardCount() < 1) {
        Engine::Log::Warning("[WildCardRevelView] no wild card is left for card " + _cardData.cardId + " of album " +
                             _albumId + "; it stays missing");
        return;
    }
    // The wild card is taken before the counter is refreshed, because UpdateWildCardCount reads
    // the count from the record.
    manager->RemoveWildCard(1);
    if (auto* progress = FindOne<WildCardProgressUI>()) progress->UpdateWildCardCount();
    manager->UnLockCardUsingWildCard(Card(_albumId, _cardData.cardId));
}

}  // namespace Orvyn::Collections
