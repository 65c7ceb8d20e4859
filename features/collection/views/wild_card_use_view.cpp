/*
 * Opens the use popup with its button locked or free, and leads on to the wild-card screen. The
 * popup and the screen both show a WildCardUI counter, so the order of hiding and showing matters.
 */
#include "features/collection/views/wild_card_use_view.h"

#include "features/collection/collection_manager.h"
#include "features/collection/views/collection_toast.h"
#include "features/collection/views/wild_card_ui.h"
#include "features/collection/views/wild_card_view.h"

namespace Orvyn::Collections {

WildCardUI* WildCardUseView::Counter() {
    if (!wildCardUI) wildCardUI = Engine::Ref<WildCardUI>(FindOne<WildCardUI>());
    return wildCardUI.get();
}

void WildCardUseView::ShowView() {
    auto* manager = FindOne<CollectionManager>();
    const bool locked = !manager || manager->GetWildCardCount() < 1 || manager->IsAllUnlockCardOpen();
    if (Engine::GameObject* button = _lockedButton.get()) button->SetActive(locked);
    BaseView::ShowView();
    if (WildCardUI* counter = Counter()) counter->ShowView();
}

void WildCardUseView::HideView() {
    if (WildCardUI* counter = Counter()) counter->HideView();
    BaseView::HideView();
}

void WildCardUseView::OnUseButtonClick() {
    // Hides before the screen shows: with a shared counter, hiding afterwards would switch off the
    // one the screen had just shown.
    HideView();
    if (!wildCardView) wildCardView = Engine::Ref<WildCardView>(FindOne<WildCardView>());
    if (WildCardView* screen = wildCardView.get()) screen->ShowView();
}

void WildCardUseView::OnLockedUseButtonClick() {
    auto* manager = FindOne<CollectionManager>();
    // Having no wild card is tested first, so a player with none and every set complete is told
    // about the missing card.
    ShowCollectionToast(*this, !manager || manager->GetWildCardCount() < 1 ? kNoWildCardTerm : kAllSetsCompleteTerm);
}

}  // namespace Orvyn::Collections
