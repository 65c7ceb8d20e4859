/*
 * Shows one card of the ladder and carries its purchase from tap to departure. SetCardData fills
 * the reward widgets and activates the one button that fits the price; that button ends in
 * OnSuccessAction, with a rewarded advert in between for advert cards. From there the handler pays
 * and saves the front card, the rewards fly, the card shrinks away and the popup is told.
 * hierarchyCount, the card's place in the stack, steers colour, position and clickability: 0 is
 * the front card, the one that can be bought.
 */
#include "features/treasure_hunt/views/treasure_hunt_card_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/generators/generator_services.h"
#include "contracts/ads/reward_ad_place_type.h"
#include "contracts/neighbours/purchase_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/rect_transform.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "features/treasure_hunt/views/treasure_hunt_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/i_no_ad_available_popup.h"
#include "purchases/purchase_data/currency_purchase_data_so.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_popup/claimed_reward_flight.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::TreasureHunt {

namespace {

constexpr const char* kLog = "[TreasureHuntCardView] ";

// Null when the transform is no RectTransform; the callers check for it and then skip the
// positioning.
Engine::RectTransform* RectOf(Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(component.transform());
}

}  // namespace

TreasureHuntHandler* TreasureHuntCardView::Handler() const { return FindOne<TreasureHuntHandler>(); }

// ---- Contents ----

void TreasureHuntCardView::SetCardData(const TreasureHuntCardPlayerData& card) {
    _cardData = card;
    SetRewardViews();
    SetPurchaseButton();
}

void TreasureHuntCardView::HideAllRewardViews() {
    for (const auto& view : _rewardViews)
        if (TreasureHuntRewardView* widget = view.get()) widget->gameObject()->SetActive(false);
}

void TreasureHuntCardView::SetRewardViews() {
    // A view is filled again with other cards, so widgets left from a card with more rewards must
    // go first.
    HideAllRewardViews();
    if (!_cardData) return;
    const std::vector<Foundation::RewardData> rewards = _cardData->GetRewardDatas();
    if (rewards.size() > _rewardViews.size())
        Engine::Log::Warning(std::string(kLog) + "a card of " + std::to_string(rewards.size()) + " rewards has " +
                             std::to_string(_rewardViews.size()) + " widgets; the last rewards are not shown");
    // Reward i goes to widget i. With 4 rewards and 3 widgets the fourth is not drawn, but it is
    // still paid and later flies from the card itself.
    for (std::size_t i = 0; i < rewards.size() && i < _rewardViews.size(); ++i)
        if (TreasureHuntRewardView* widget = _rewardViews[i].get()) widget->SetRewardData(rewards[i]);
}

void TreasureHuntCardView::SetPurchaseButton() {
    SetCurrentPurchaseButtonVisibility(false);
    // Cleared before the early returns below, so a card that ends up without a button leaves no
    // old one for SetPurchaseButtonCanClick to enable.
    _currentPurchaseButton = {};
    // All four are hidden, not just the remembered one, because a button may be active without
    // ever having been the current one. Unassigned references become null and are skipped.
    for (CommonPurchaseSystem::BasePurchaseButton* button :
         {static_cast<CommonPurchaseSystem::BasePurchaseButton*>(_freePurchaseButton.get()),
          static_cast<CommonPurchaseSystem::BasePurchaseButton*>(_currencyBasedPurchaseButton.get()),
          static_cast<CommonPurchaseSystem::BasePurchaseButton*>(_AdBasedPurchaseButton.get()),
          static_cast<CommonPurchaseSystem::BasePurchaseButton*>(_iAPBasedPurchaseButton.get())})
        if (button) button->gameObject()->SetActive(false);
    if (!_cardData) return;
    const TreasureHuntHandler* handler = Handler();
    const CommonPurchaseSystem::BasePurchaseDataSO* data =
        handler ? handler->GetPurchaseDataSO(_cardData->purchaseType) : nullptr;
    if (!data) {
        // A card without a price is not handed out for nothing: it stays locked.
        Engine::Log::Error(std::string(kLog) + "no purchase data for card type " +
                           std::to_string(static_cast<std::int32_t>(_cardData->purchaseType)) +
                           "; the card cannot be bought");
        return;
    }
    CommonPurchaseSystem::BasePurchaseButton* shown = nullptr;
    // The button follows the type of the price asset, not the card's own purchaseType, which only
    // served to look that asset up.
    switch (data->PurchaseType()) {
        case CommonPurchaseSystem::PurchaseType::IAP:
            if (auto* button = _iAPBasedPurchaseButton.get()) {
                const auto* product = dynamic_cast<const CommonPurchaseSystem::IAPPurchaseDataSO*>(data);
                // Shown before its data, so the button counts its purchase view.
                button->gameObject()->SetActive(true);
                button->SetData(product ? product->PackId() : std::string(),
                                Engine::BindTo(this, &TreasureHuntCardView::OnSuccessAction),
                                Engine::BindTo(this, &TreasureHuntCardView::OnIAPFail));
                shown = button;
            }
            break;
        case CommonPurchaseSystem::PurchaseType::Currency:
            if (auto* button = _currencyBasedPurchaseButton.get()) {
                const auto* price = dynamic_cast<const CommonPurchaseSystem::CurrencyPurchaseDataSO*>(data);
                button->SetData(price ? price->currencyData : Foundation::RewardData{},
                                Engine::BindTo(this, &TreasureHuntCardView::OnSuccessAction),
                                Engine::BindTo(this, &TreasureHuntCardView::OnIAPFail));
                shown = button;
            }
            break;
        case CommonPurchaseSystem::PurchaseType::Ad:
            if (auto* button = _AdBasedPurchaseButton.get()) {
                // One callback is enough here: AdShowAction deals with a missing or failed advert
                // itself and calls OnSuccessAction only through OnAdCompleted.
                button->SetData(Engine::BindTo(this, &TreasureHuntCardView::AdShowAction));
                shown = button;
            }
            break;
        default:
            if (auto* button = _freePurchaseButton.get()) {
                button->SetData(Engine::BindTo(this, &TreasureHuntCardView::OnSuccessAction));
                shown = button;
            }
            break;
    }
    if (!shown) return;
    // The price button and its TreasureHuntPurchaseButton share one object. This reference is what
    // the later methods use to show, lock and unlock whichever of the four was chosen.
    _currentPurchaseButton = shown->gameObject()->GetComponent<TreasureHuntPurchaseButton>();
    SetCurrentPurchaseButtonVisibility(true);
    // Must stay limited to the front card: the handler pays its own front card whatever view was
    // tapped, so a clickable card further back would charge its own price for another card's
    // rewards.
    SetPurchaseButtonCanClick(hierarchyCount == 0);
}

void TreasureHuntCardView::SetCurrentPurchaseButtonVisibility(bool visible) {
    if (TreasureHuntPurchaseButton* button = _currentPurchaseButton.get()) button->gameObject()->SetActive(visible);
}

void TreasureHuntCardView::SetPurchaseButtonCanClick(bool canClick) {
    if (TreasureHuntPurchaseButton* button = _currentPurchaseButton.get()) button->SetCanClick(canClick);
}

// ---- Clips ----

void TreasureHuntCardView::ShowBackground(bool yellow, bool pink, bool blue) {
    if (Engine::Image* image = yellowBaseImage.get()) image->gameObject()->SetActive(yellow);
    if (Engine::Image* image = pinkBaseImage.get()) image->gameObject()->SetActive(pink);
    if (Engine::Image* image = blueBaseImage.get()) image->gameObject()->SetActive(blue);
}

// Relies on hierarchyCount and the card data being set beforehand. A view without data is not
// activated, and an inactive object leaves before the coroutine is started.
void TreasureHuntCardView::PlayCardInAnimation() {
    if (_cardData) gameObject()->SetActive(true);
    SetPurchaseButtonCanClick(hierarchyCount == 0);
    ShowBackground(hierarchyCount == 0, hierarchyCount == 1, hierarchyCount == 2);
    if (!gameObject()->activeInHierarchy()) return;
    // Two clips running together would both write the scale, so the earlier one is stopped.
    if (_clip.IsRunning()) StopCoroutine(_clip);
    _clip = StartCoroutine(ScaleClip(0.6f, 1.0f, kInClipSeconds, false));
}

void TreasureHuntCardView::PlayCardOutAnimation() {
    if (_clip.IsRunning()) StopCoroutine(_clip);
    _clip = StartCoroutine(ScaleClip(1.0f, 0.0f, kOutClipSeconds, true));
}

Engine::Routine TreasureHuntCardView::ScaleClip(float from, float to, float seconds, bool thenOut) {
    float elapsed = 0;
    // The start scale is set before the first wait, so the card is not drawn at its old size for a
    // frame. The entry clip runs from 0.6 to 1.0 and so stands at 0.8 halfway through.
    transform()->SetLocalScale({from, from, 1});
    while (elapsed < seconds) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        const float scale = from + (to - from) * t;
        transform()->SetLocalScale({scale, scale, 1});
    }
    if (!thenOut) co_return;
    // The departed card is put back to full size before it is hidden, since the same view can be
    // shown again with another card.
    transform()->SetLocalScale({1, 1, 1});
    ClearCardData();
    TreasureHuntPopup* popup = GetComponentInParent<TreasureHuntPopup>(true);
    gameObject()->SetActive(false);
    // Nothing is awaited after the object goes inactive, so the popup hears of the purchase in the
    // same step. Without a popup this view itself lifts the touch block that OnSuccessAction
    // raised.
    if (popup)
        popup->OnCardPurchaseSuccess();
    else
        SetBlocked(false);
}

// Moves the card to its new place after hierarchyCount has changed. From 2 or further back it
// jumps there in blue; at 1 pink fades in over blue, at 0 yellow over pink, and the slide follows.
void TreasureHuntCardView::SetCardImages(Engine::Vector2 target) {
    // An earlier move would go on pulling the card towards its old target.
    if (_move.IsRunning()) StopCoroutine(_move);
    if (hierarchyCount >= 2) {
        ShowBackground(false, false, true);
        if (Engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(target);
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        ShowBackground(hierarchyCount == 0, hierarchyCount == 1, false);
        if (Engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(target);
        // An inactive card never reaches the end of the slide, where the button is otherwise
        // unlocked, so the front card gets its click here.
        if (hierarchyCount == 0) SetPurchaseButtonCanClick(true);
        return;
    }
    if (hierarchyCount == 1) {
        if (Engine::Image* image = yellowBaseImage.get()) image->gameObject()->SetActive(false);
        _move = StartCoroutine(PlayImageAnimation(pinkBaseImage, blueBaseImage, target));
    } else {
        if (Engine::Image* image = blueBaseImage.get()) image->gameObject()->SetActive(false);
        _move = StartCoroutine(PlayImageAnimation(yellowBaseImage, pinkBaseImage, target));
    }
}

Engine::Routine TreasureHuntCardView::PlayImageAnimation(Engine::Ref<Engine::Image> image,
                                                        Engine::Ref<Engine::Image> oldImage, Engine::Vector2 target) {
    if (Engine::Image* shown = image.get()) {
        // The image's own colour is read before it is overwritten, because the fade runs from
        // transparent white towards it. With an own red of 0.5, the red is 0.75 and the alpha half
        // of its own at half time.
        const Engine::Color own = shown->color();
        shown->SetColor({1, 1, 1, 0});
        shown->gameObject()->SetActive(true);
        float elapsed = 0;
        // The floor keeps the division below valid when imageAnimationTime is 0 or negative; the
        // fade then still takes one frame.
        const float seconds = std::max(imageAnimationTime, 0.001f);
        while (elapsed < seconds) {
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::deltaTime();
            const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
            // The reference is resolved again after each wait, as the image may have been
            // destroyed meanwhile.
            if (Engine::Image* fading = image.get())
                fading->SetColor({1 + (own.r - 1) * t, 1 + (own.g - 1) * t, 1 + (own.b - 1) * t, own.a * t});
        }
        if (Engine::Image* done = image.get()) done->SetColor(own);
    }
    // The old colour serves as the backdrop and goes only when the new one covers it; hidden
    // earlier, the card would look transparent during the fade.
    if (Engine::Image* old = oldImage.get()) old->gameObject()->SetActive(false);
    co_await PlayCardScrollingAnimation(kScrollSeconds, target);
}

Engine::Routine TreasureHuntCardView::PlayCardScrollingAnimation(float duration, Engine::Vector2 target) {
    Engine::RectTransform* rect = RectOf(*this);
    const Engine::Vector2 start = rect ? rect->anchoredPosition() : target;
    float elapsed = 0;
    // Without a rect, or with a duration of 0, the loop is skipped and the button is still
    // unlocked below. Otherwise a slide from x 100 to 40 stands at 85 after a quarter of the time.
    while (rect && elapsed < duration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        rect->SetAnchoredPosition({start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t});
    }
    if (rect) rect->SetAnchoredPosition(target);
    if (hierarchyCount == 0)
        if (TreasureHuntPurchaseButton* button = _currentPurchaseButton.get()) button->PlayUnlockAnimation();
}

// ---- The purchase ----

void TreasureHuntCardView::SetBlocked(bool blocked) {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(blocked);
}

void TreasureHuntCardView::OnIAPFail() { SetPurchaseButtonCanClick(true); }

// Every way out of the advert path either reaches OnSuccessAction or makes the button clickable
// again, so a failed attempt costs the player nothing and can be repeated.
void TreasureHuntCardView::AdShowAction() {
    if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdButtonClickCount(kAdViewName);
    auto* adverts = FindOne<CoreGame::IEconomyAdverts>();
    TreasureHuntHandler* handler = Handler();
    if (!adverts || !adverts->IsRewardedAdAvailable()) {
        SetPurchaseButtonCanClick(true);
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* popup = FindOne<CoreGame::Plugin::Ad::INoAdAvailablePopup>())
            popup->ShowNoAdAvailable();
        else
            Engine::Log::Info(std::string(kLog) + "no rewarded advert is ready; the card stays");
        return;
    }
    if (auto* analytics = FindOne<ITreasureHuntAnalyticsHandler>(); analytics && handler)
        analytics->TreasureHunt_AdAttempt(handler->CurrentUnlockedCardIndex());
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    auto request = Engine::BindTo(this, [this] {
        // The advert service is looked up anew because the connection check may answer later than
        // the tap.
        auto* ads = FindOne<CoreGame::IEconomyAdverts>();
        if (!ads) {
            OnAdFailed();
            return;
        }
        // Set before the advert is requested, so that a callback arriving during the call already
        // finds the flag.
        _awaitingAd = true;
        _adHidden = ads->ConnectRewardedAdHidden(Engine::BindTo(this, &TreasureHuntCardView::OnAdHidden));
        ads->ShowRewardAd(CoreGame::RewardAdPlaceType::TREASURE_HUNT,
                          Engine::BindTo(this, &TreasureHuntCardView::OnAdCompleted),
                          Engine::BindTo(this, &TreasureHuntCardView::OnAdFailed));
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(request);
    else
        request();
}

void TreasureHuntCardView::OnAdCompleted() {
    // Cleared first, so that the hidden event following a completed advert is not taken for a
    // failure.
    _awaitingAd = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    // Reported before the payment, which advances the handler's index; this way attempt and
    // success carry the same card index.
    if (auto* analytics = FindOne<ITreasureHuntAnalyticsHandler>())
        if (TreasureHuntHandler* handler = Handler()) analytics->TreasureHunt_AdSucces(handler->CurrentUnlockedCardIndex());
    OnSuccessAction();
}

void TreasureHuntCardView::OnAdHidden() {
    _adHidden.Disconnect();
    // Closing counts as a failure only while no result has come in. If the advert completed or
    // failed before, the flag is already down and the event just ends the connection.
    if (!_awaitingAd) return;
    OnAdFailed();
}

void TreasureHuntCardView::OnAdFailed() {
    _awaitingAd = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    Engine::Log::Info(std::string(kLog) + "the advert did not complete; the card stays");
    SetPurchaseButtonCanClick(true);
}

// The common end of all four ways to pay. Without a handler or card data it returns before touches
// are blocked, so the screen does not stay locked.
void TreasureHuntCardView::OnSuccessAction() {
    TreasureHuntHandler* handler = Handler();
    if (!handler || !_cardData) return;
    // The handler moves to the next card at once while this view still shows the old one. Blocking
    // touches until the card has left keeps a second tap from paying the next card.
    SetBlocked(true);
    const CommonPurchaseSystem::BasePurchaseDataSO* data = handler->GetPurchaseDataSO(_cardData->purchaseType);
    // The cast doubles as the test for a currency price: it gives null for the other types and for
    // missing data, and no spending is reported then.
    if (const auto* price = dynamic_cast<const CommonPurchaseSystem::CurrencyPurchaseDataSO*>(data)) {
        auto* rewards = FindOne<Persistence::RewardDataManager>();
        auto* analytics = FindOne<Foundation::AnalyticsManager>();
        if (rewards && analytics && rewards->IsItCurrencyOrEnergy(price->currencyData.rewardId.stringId))
            analytics->ResourceEvent_Sink(price->currencyData, TreasureHuntHandler::kAnalyticsItemType,
                                          TreasureHuntHandler::kAnalyticsItemId);
    }
    GiveReward();
}

void TreasureHuntCardView::GiveReward() {
    // Granted and saved before the flights: a game ended meanwhile has the card.
    std::vector<Foundation::RewardData> rewards = Handler()->PayFrontCard();
    StartCoroutine(PlayRewardCollectionAnimation(std::move(rewards)));
}

// The list is taken by value so that the coroutine owns it across its waits; a reference would
// outlive the caller's local vector.
Engine::Routine TreasureHuntCardView::PlayRewardCollectionAnimation(std::vector<Foundation::RewardData> rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        TreasureHuntRewardView* widget = i < _rewardViews.size() ? _rewardViews[i].get() : nullptr;
        PlayRewardPurchasedAnimation(rewards[i].rewardId.stringId, widget ? widget->transform() : transform());
        co_await Engine::WaitForSeconds(kRewardFlightGap);
    }
    // Three rewards take three gaps and then this pause before the card leaves. With none, only
    // the pause remains and the card still goes, which is needed to release the touch block.
    co_await Engine::WaitForSeconds(kAfterFlightsSeconds);
    PlayCardOutAnimation();
}

void TreasureHuntCardView::PlayRewardPurchasedAnimation(const std::string& rewardId, Engine::Transform* from) {
    auto* flights = FindOne<UI::IRewardFlights>();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // Only the animation is lost here, since the reward was paid before the flights began.
    if (!flights) {
        Engine::Log::Warning(std::string(kLog) + "no reward flights; \"" + rewardId + "\" does not fly");
        return;
    }
    if (rewards && rewards->IsIdManagedByCollection(rewardId)) {
        // The pack is opened: one of it leaves the store as its opening plays.
        rewards->SubtractRewardValue(rewardId, 1, false);
        flights->PlayCollectionPacketAnimation(rewardId, [] {});
        return;
    }
    UI::ClaimedRewardFlight::Fly(*flights, rewards, rewardId, from, false);
}

}  // namespace Orvyn::Feature::TreasureHunt
