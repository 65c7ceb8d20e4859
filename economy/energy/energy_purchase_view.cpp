/*
 * Gives the player energy for gems, for an advert or from the tutorial: showing the popup reads
 * the current packs, fills the labels and wires the buttons. The packs stay in members, so a
 * purchase grants what was shown. Each success path clears the one-shot hide action, adds the
 * energy to the stored rewards and plays the flight before hiding. The hide action runs once the
 * hide effects end, so it must be cleared before HideView. An advert request also holds a
 * buffering screen and a running flag, which completion, failure or an early close releases.
 */
#include "economy/energy/energy_purchase_view.h"

#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_shop_view.h"
#include "contracts/tutorial/tutorial_type.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "economy/shop/currency_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/buffering_screen.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame::Economy {

namespace {

using Persistence::CurrencyConstants;

constexpr const char* kShopItemType = "Shop";

void ReportSource(const KestrunFramework::CustomBehaviour& from, const char* currency, std::int32_t amount,
                  const char* itemId) {
    if (auto* analytics = from.FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Source(currency, static_cast<float>(amount), kShopItemType, itemId);
}

}  // namespace

GameEnergyHandler* EnergyPurchaseView::Energy() const { return FindOne<GameEnergyHandler>(); }

// The daily reset has to come before the packs are read: OnShowPopupChangeValue picks them by the
// purchase and advert counts, so on a new day a late reset would show yesterday's packs. The top
// bar handle is kept because both ways of hiding restore it.
void EnergyPurchaseView::ShowView() {
    if (GameEnergyHandler* energy = Energy()) energy->CheckForResetGemCost();
    BaseView::ShowView();
    OnShowPopupChangeValue();
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(), {.counters = UI::TopBarCounters{}});
    const bool canWatch = CanWatchAd();
    if (Engine::GameObject* block = _adPurchaseGO.get()) block->SetActive(canWatch);
    if (canWatch)
        if (auto* ads = FindOne<IGeneratorAnalytics>()) ads->OnAdViewShown(kAdViewName);
}

// Runs on each show and again after a watched advert, when the counts have moved. Without an
// energy handler the packs keep their last values.
void EnergyPurchaseView::OnShowPopupChangeValue() {
    GameEnergyHandler* energy = Energy();
    if (energy) {
        _gemEnergyData = energy->GetCurrentGemEnergyData();
        _adsEnergyData = energy->GetCurrentAdsEnergyData();
    }
    if (Engine::Text* text = _energyByGemText.get()) text->SetText(Engine::Culture::FormatInteger(_gemEnergyData.energyCount));
    if (CommonPurchaseSystem::CurrencyBasedPurchaseButton* gems = _gemsButton.get()) {
        const Foundation::RewardData price(CurrencyConstants::GEM, _gemEnergyData.gemCount);
        gems->SetData(price, Engine::BindTo(this, [this] { OnBuyEnergy(true); }),
                      Engine::BindTo(this, [this] { OnBuyEnergy(false); }));
        gems->PayThrough(
            PaymentFor(*this, {PurchaseEvent::kEnergyPurchase,
                               CurrencyConstants::ENERGY,
                               price,
                               {Foundation::RewardData(CurrencyConstants::ENERGY, _gemEnergyData.energyCount)}}));
    }
    if (Engine::Text* text = _energyByAdsText.get()) text->SetText(Engine::Culture::FormatInteger(_adsEnergyData.energyCount));
    if (CommonPurchaseSystem::AdBasedPurchaseButton* ad = _adButton.get()) {
        ad->SetData(Engine::BindTo(this, &EnergyPurchaseView::OnAdClicked));
        if (Engine::Button* button = ad->_button.get()) button->SetInteractable(CanWatchAd());
    }
    if (Engine::Text* text = _adWatchedText.get())
        text->SetText("Ads left: " + Engine::Culture::FormatInteger(RemainingAdverts()));
    // The free pack belongs to the out-of-energy tutorial.
    if (CommonPurchaseSystem::FreePurchaseButton* free = _tutorialFreeButton.get()) {
        auto* tutorials = FindOne<ITutorialRunningCheck>();
        free->SetData(Engine::BindTo(this, &EnergyPurchaseView::OnTutorialFreeButtonClick));
        // Set either way, so a button left visible by an earlier tutorial is hidden on the next
        // refresh.
        free->SetActive(tutorials && tutorials->IsTutorialRunning(Tutorials::TutorialType::OutOFEnergy));
    }
}

std::int32_t EnergyPurchaseView::RemainingAdverts() const {
    const auto* adverts = FindOne<IEconomyAdverts>();
    return adverts ? adverts->GetRemainingAdCount(AdLocation::EnergyPopup) : 0;
}

bool EnergyPurchaseView::CanWatchAd() const {
    const auto* ads = FindOne<IAdAvailability>();
    return ads && ads->IsAdAvailable(AdLocation::EnergyPopup);
}

void EnergyPurchaseView::HideView() {
    topBar_.Restore();
    UI::PlayClickSound(*this);
    BaseView::HideView();
}

void EnergyPurchaseView::HideWithoutFx() {
    topBar_.Restore();
    BaseView::HideWithoutFx();
}

// The action is moved out and the member emptied before the call, so it runs once and may itself
// set a new hide action without that being wiped.
void EnergyPurchaseView::AfterHideFxComplete() {
    auto action = std::move(_onHideAction);
    _onHideAction = nullptr;
    if (action) action();
    BaseView::AfterHideFxComplete();
}

// The signal tells only of changes, so the present state of the boost is applied by hand right
// after subscribing; otherwise a boost already running would leave the panel as it was.
void EnergyPurchaseView::OnEnable() {
    _boostToken = Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Add(
        this, [this](Persistence::BoosterType type, bool isActive) { SetEnergyBoostPopup(type, isActive); });
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    SetEnergyBoostPopup(Persistence::BoosterType::EnergyCapBoost,
                        boosters && boosters->IsBoosterActive(Persistence::BoosterType::EnergyCapBoost));
}

// The signal is static and outlives this view, so the handler must be removed here. Zero marks no
// subscription, which makes a second call harmless.
void EnergyPurchaseView::OnDisable() {
    if (_boostToken) Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Remove(_boostToken);
    _boostToken = 0;
}

void EnergyPurchaseView::SetEnergyBoostPopup(Persistence::BoosterType type, bool isActive) {
    if (type != Persistence::BoosterType::EnergyCapBoost) return;
    Engine::GameObject* panel = _energyBoostPopupGO.get();
    if (!isActive) {
        if (panel) panel->SetActive(false);
        return;
    }
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    const std::int32_t multiplier = boosters ? boosters->GetBoosterMultiplierValue(Persistence::BoosterType::EnergyCapBoost) : 1;
    // The multiplier becomes the extra percentage: 2 gives 2 * 100 - 100 = 100, 3 gives 200, and
    // the fallback of 1 gives 0.
    if (Engine::Text* text = _energyBoostCountText.get()) text->SetText(Engine::Culture::FormatInteger(multiplier * 100 - 100));
    if (Engine::Text* text = _energyBoostTimerText.get(); text && boosters) {
        const Engine::TimeSpan left = boosters->GetBoosterEndTime(Persistence::BoosterType::EnergyCapBoost) -
                                      Foundation::CustomeTimer::GetCurrentTime();
        text->SetText(Foundation::TimeHandler::FormatRemainingTimeString(left));
    }
    if (panel) panel->SetActive(true);
}

// Gets the payment's answer from the gem button. On success the hide action goes first, since
// HideView leads to it and would open the next offer on a player who has just bought. On a
// shortage it is kept, so the chain still runs when the popup is closed.
void EnergyPurchaseView::OnBuyEnergy(bool isSuccess) {
    if (!isSuccess) {
        // The store goes on to its gem shortage road; the popup stays open beneath it.
        if (auto* shop = FindOne<IShopView>()) shop->TriggerShopOpenEvent("EnergyPurchase");
        return;
    }
    // The purchase and its energy are reported by the purchase analytics, which hear the
    // currency purchases once the energy is granted.
    _onHideAction = nullptr;
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(CurrencyConstants::ENERGY, _gemEnergyData.energyCount, false,
                                Persistence::CurrencyEarnType::PaidEarn);
    // The count picks the next pack; the energy granted above comes from the pack already read, so
    // raising it does not change this sale.
    if (GameEnergyHandler* energy = Energy()) energy->CountGemEnergyPurchase();
    FlyEnergy(_gemsButtonText.get() ? _gemsButtonText->transform() : transform());
    HideView();
}

// The buffering screen covers the wait until OnAdCompleted, OnAdHidden or OnAdFailed takes it
// down. The advert is asked for in a closure handed to the internet check; without a checker it
// runs at once.
void EnergyPurchaseView::OnAdClicked() {
    if (auto* ads = FindOne<IGeneratorAnalytics>()) ads->OnAdButtonClickCount(kAdViewName);
    auto* buffering = FindOne<UI::BufferingScreen>();
    if (buffering) buffering->ShowView();
    auto request = Engine::BindTo(this, [this] {
        // Set before the advert is shown: OnAdHidden reads this flag to tell an advert closed
        // early from one whose completion has already been handled.
        if (GameEnergyHandler* energy = Energy()) energy->IsAdRunning = true;
        auto failed = Engine::BindTo(this, &EnergyPurchaseView::OnAdFailed);
        if (auto* adverts = FindOne<IEconomyAdverts>()) {
            // Connected ahead of the request so that no hiding is missed.
            adHidden_ = adverts->ConnectRewardedAdHidden(Engine::BindTo(this, &EnergyPurchaseView::OnAdHidden));
            adverts->ShowRewardAd(RewardAdPlaceType::OUT_OF_ENERGY,
                                  Engine::BindTo(this, &EnergyPurchaseView::OnAdCompleted), failed);
        } else {
            // Without an advert service no answer would ever come, so the failure is played here
            // to release the buffering screen and the flag.
            failed();
        }
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(request);
    else
        request();
}

// Clearing the flag makes a later OnAdHidden return early. The pack in _adsEnergyData serves the
// grant and the report first; the counts then move, and the closing refresh overwrites it with the
// next pack.
void EnergyPurchaseView::OnAdCompleted() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    _onHideAction = nullptr;
    GameEnergyHandler* energy = Energy();
    if (energy) energy->IsAdRunning = false;
    if (auto* events = FindOne<IEnergyAnalyticsHandler>()) events->Out_Of_Energy_Ad_ButtonClick();
    if (auto* adverts = FindOne<IEconomyAdverts>()) adverts->OnAdWatched(AdLocation::EnergyPopup);
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(CurrencyConstants::ENERGY, _adsEnergyData.energyCount, false,
                                Persistence::CurrencyEarnType::PaidEarn);
    ReportSource(*this, CurrencyConstants::ENERGY, _adsEnergyData.energyCount, "Energy purchase view By Ad");
    if (energy) energy->CountAdWatched();
    FlyEnergy(_gemsButtonText.get() ? _gemsButtonText->transform() : transform());
    HideView();
    OnShowPopupChangeValue();
}

// Disconnects first, so one request is answered by at most one hiding. The hide action is left
// alone here and in OnAdFailed: nothing was granted, so the chained offer may still follow when
// the popup closes.
void EnergyPurchaseView::OnAdHidden() {
    adHidden_.Disconnect();
    GameEnergyHandler* energy = Energy();
    // Watched: the completion has ended the wait already.
    if (!energy || !energy->IsAdRunning) return;
    energy->IsAdRunning = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    Engine::Log::Info("EnergyPurchaseView: the energy advert closed before its end; nothing granted");
}

void EnergyPurchaseView::OnAdFailed() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    if (GameEnergyHandler* energy = Energy()) energy->IsAdRunning = false;
    Engine::Log::Info("EnergyPurchaseView: the energy advert did not complete; nothing granted");
}

// Grants a fixed 100 energy and raises neither daily count, so the gem and advert packs stay where
// they were.
void EnergyPurchaseView::OnTutorialFreeButtonClick() {
    _onHideAction = nullptr;
    FlyEnergy(_adButton.get() ? _adButton->transform() : transform());
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(CurrencyConstants::ENERGY, kTutorialEnergy, false, Persistence::CurrencyEarnType::FreeEarn);
    ReportSource(*this, CurrencyConstants::ENERGY, kTutorialEnergy, "Energy purchase view By Tutorial");
    HideView();
}

// Plays only the flight; the callers grant the amount themselves, so a scene without the factory
// loses nothing but the effect. They call it before HideView, while the popup is still in place to
// give the start position.
void EnergyPurchaseView::FlyEnergy(Engine::Transform* from) {
    if (auto* fx = FindOne<Persistence::IFxItemFactory>())
        fx->PlayCurrencyCollectAnimation(CurrencyConstants::ENERGY, from->position(), kFlightIcons, 0.0f, nullptr, nullptr);
}

}  // namespace Orvyn::CoreGame::Economy
