/*
 * Runs the hunt's popup from opening to the last card taken. SetPopup stores the set and hands its
 * cards to the views; ShowView keeps those views hidden, and they come in once the show effect has
 * ended. After a purchase the view list is rotated so that index and slot agree again, and the set
 * is read afresh from the handler. The top bar, home view and touch block are borrowed state,
 * given back through RestoreBars on both ways of hiding.
 */
#include "features/treasure_hunt/views/treasure_hunt_popup.h"

#include <algorithm>
#include <string>

#include "board/generators/generator_services.h"
#include "contracts/seams/home_seams.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "features/treasure_hunt/views/treasure_hunt_button.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/touch_blocker.h"

namespace Orvyn::Feature::TreasureHunt {

namespace {

// Between the cards' in animations when the popup opens.
constexpr float kCardInStagger = 0.1f;

}  // namespace

// A slot outside cardPositions gives the origin; a negative one does too, as the cast turns it
// into a huge index.
Engine::Vector2 TreasureHuntPopup::SlotPosition(int slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < cardPositions.size() ? cardPositions[index] : Engine::Vector2{0, 0};
}

// An empty set is stored and turns the notification icon off, but the views keep their old data
// because the loop is not reached. With two cards and three views, the third view's data is
// cleared.
void TreasureHuntPopup::SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards) {
    _cardDataList = cards;
    auto* button = FindOne<TreasureHuntButton>();
    if (button) button->SetNotificationIconVisibility(!cards.empty());
    if (cards.empty()) return;
    for (std::size_t i = 0; i < _treasureHuntCardViewList.size(); ++i) {
        TreasureHuntCardView* view = _treasureHuntCardViewList[i].get();
        if (!view) continue;
        view->hierarchyCount = static_cast<std::int32_t>(i);
        if (i < cards.size())
            view->SetCardData(cards[i]);
        else
            view->ClearCardData();
    }
    // A refresh while the popup shows: the new set's cards come in in their slots.
    if (gameObject()->activeInHierarchy()) {
        HideAllCard();
        StartCoroutine(PlayCardsInAnimation());
    }
}

void TreasureHuntPopup::SetTimerText(const std::string& text) {
    if (Engine::Text* label = _remainingTimerText.get()) label->SetText(text);
}

void TreasureHuntPopup::ShowView() {
    // Over the popup with only its energy, coin and gem counters, none of their plus buttons.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    if (auto* home = FindOne<CoreGame::IHomeView>()) {
        home->HideView();
        homeHidden_ = true;
    }
    HideAllCard();
    UI::BaseView::ShowView();
    const bool advert = std::any_of(_cardDataList.begin(), _cardDataList.end(), [](const auto& card) {
        return card.purchaseType == TreasureHuntPurchaseType::Ad;
    });
    if (advert)
        if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdViewShown(kAdViewName);
}

void TreasureHuntPopup::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    if (!_cardDataList.empty()) StartCoroutine(PlayCardsInAnimation());
}

// Three cards start at about 0, 0.1 and 0.2 seconds. The list's size is read again after each
// wait, so a set that shrinks meanwhile ends the loop early.
Engine::Routine TreasureHuntPopup::PlayCardsInAnimation() {
    for (std::size_t i = 0; i < _cardDataList.size() && i < _treasureHuntCardViewList.size(); ++i) {
        TreasureHuntCardView* view = _treasureHuntCardViewList[i].get();
        if (!view) continue;
        view->hierarchyCount = static_cast<std::int32_t>(i);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(view->transform()))
            rect->SetAnchoredPosition(SlotPosition(static_cast<int>(i)));
        view->PlayCardInAnimation();
        co_await Engine::WaitForSeconds(kCardInStagger);
    }
}

// The flags let the home view and the touch block be given back only while this popup still holds
// them, so a second call leaves both alone. Releasing touch here covers a popup that closes before
// ReleaseTouch has finished its wait.
void TreasureHuntPopup::RestoreBars() {
    topBar_.Restore();
    if (homeHidden_)
        if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
    homeHidden_ = false;
    if (touchHeld_) SetBlocked(false);
}

void TreasureHuntPopup::AfterHideFxComplete() {
    RestoreBars();
    UI::BaseView::AfterHideFxComplete();
    HideAllCard();
}

void TreasureHuntPopup::HideWithoutFx() {
    RestoreBars();
    UI::BaseView::HideWithoutFx();
    HideAllCard();
}

void TreasureHuntPopup::OnCloseButtonClick() { HideView(); }

void TreasureHuntPopup::HideAllCard() {
    for (const auto& view : _treasureHuntCardViewList)
        if (TreasureHuntCardView* card = view.get()) card->gameObject()->SetActive(false);
}

void TreasureHuntPopup::SetBlocked(bool blocked) {
    touchHeld_ = blocked;
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(blocked);
}

// Expects the view that has just left to be first: [A, B, C] becomes [B, C, A], so the two that
// stay get indexes 0 and 1 and the one that left is reused at the back.
void TreasureHuntPopup::OnCardPurchaseSuccess() {
    if (_treasureHuntCardViewList.empty()) return;
    std::rotate(_treasureHuntCardViewList.begin(), _treasureHuntCardViewList.begin() + 1,
                _treasureHuntCardViewList.end());
    // The card's payment blocked touch input; the popup holds the block from here.
    touchHeld_ = true;
    UpdateViewOnCollectReward();
}

void TreasureHuntPopup::UpdateViewOnCollectReward() {
    const TreasureHuntHandler* handler = FindOne<TreasureHuntHandler>();
    _cardDataList = handler ? handler->GetCurrentCardData() : std::vector<TreasureHuntCardPlayerData>{};
    const auto remaining = static_cast<int>(_cardDataList.size());
    if (remaining == 0) {
        // Touch is released here because this branch returns before ReleaseTouch is started.
        SetBlocked(false);
        if (auto* button = FindOne<TreasureHuntButton>()) button->SetNotificationIconVisibility(false);
        HideView();
        if (auto* end = FindOne<TreasureHuntEndView>()) end->ShowView();
        return;
    }
    const int views = static_cast<int>(_treasureHuntCardViewList.size());
    for (int i = 0; i < std::min(kSlots, remaining) && i < views; ++i) {
        TreasureHuntCardView* view = _treasureHuntCardViewList[static_cast<std::size_t>(i)].get();
        if (!view) continue;
        // Reached only with at least as many cards left as views. With five left, views 0 and 1
        // move up and view 2 takes the third card; with two left the loop ends earlier and the
        // last view stays as it is.
        if (i == views - 1) {
            StartCoroutine(NewThirdCard(Engine::Ref<TreasureHuntCardView>(view)));
            continue;
        }
        view->gameObject()->SetActive(true);
        view->hierarchyCount = i;
        view->SetCardImages(SlotPosition(i));
    }
    // With the default delay this is 0.2 + 0.25 = 0.45 seconds, long enough for the third card to
    // wait and play its in clip.
    StartCoroutine(ReleaseTouch(newCardInAnimationDelay + TreasureHuntCardView::kInClipSeconds));
}

Engine::Routine TreasureHuntPopup::NewThirdCard(Engine::Ref<TreasureHuntCardView> view) {
    co_await Engine::WaitForSeconds(newCardInAnimationDelay);
    const TreasureHuntHandler* handler = FindOne<TreasureHuntHandler>();
    // Read after the wait, so the card shown is the one that is third at that moment.
    const TreasureHuntCardPlayerData* third = handler ? handler->GetThirdCardData() : nullptr;
    TreasureHuntCardView* card = view.get();
    if (!card || !third) co_return;
    card->hierarchyCount = 2;
    card->SetCardData(*third);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(card->transform())) rect->SetAnchoredPosition(SlotPosition(2));
    card->PlayCardInAnimation();
}

Engine::Routine TreasureHuntPopup::ReleaseTouch(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (touchHeld_) SetBlocked(false);
}

}  // namespace Orvyn::Feature::TreasureHunt
