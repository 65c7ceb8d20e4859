/*
 * Implements the home button and the four popups around a hot plate run: start, game over, confirm
 * giving up, and exit with the pot. The views hold no run state: they look up the manager when
 * needed, read prices and the pot from it, and report the player's choice back. Balances go
 * through the reward data manager, and a gem shortage leads to the mini shop. The three popups
 * over a round hide the plates screen's pot and round strip while they show copies, and a way out
 * must put those parts back or hand over to a popup that hides them too.
 */
#include <string>

#include "board/generators/generator_services.h"
#include "contracts/ads/ad_location.h"
#include "contracts/ads/reward_ad_place_type.h"
#include "contracts/neighbours/purchase_services.h"
#include "economy/shop/mini_shop.h"
#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "engine/ui/canvas.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/i_hot_plate_analytics_handler.h"
#include "features/hot_plate/views/hot_plate_button.h"
#include "features/hot_plate/views/hot_plate_confirm_close_view.h"
#include "features/hot_plate/views/hot_plate_exit_and_claim_view.h"
#include "features/hot_plate/views/hot_plate_game_over_view.h"
#include "features/hot_plate/views/hot_plate_start_view.h"
#include "features/hot_plate/views/hot_plate_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::Feature::HotPlate {

namespace {

using Persistence::CurrencyConstants;

// Only the gem counter shows over the hot plate's popups, and no plus button leads away.
UI::TopBarRaise GemOnly() {
    return {.above = 1,
            .clickable = true,
            .counters = UI::TopBarCounters{false, false, false, false, true},
            .plusButtons = UI::TopBarPlusButtons{}};
}

// A missing manager reads as an empty purse, so a play or revive with a price above zero is
// refused.
std::int32_t Balance(const KestrunFramework::CustomBehaviour& from, const char* id) {
    auto* rewards = from.FindOne<Persistence::RewardDataManager>();
    return rewards ? rewards->GetRewardValue(id) : 0;
}

// Takes the price without checking the balance: callers compare it with Balance first. The
// deduction and the analytics record are independent, so either still happens when the other's
// manager is absent.
void Spend(const KestrunFramework::CustomBehaviour& from, const char* id, std::int32_t price, bool countersUpdate) {
    if (auto* rewards = from.FindOne<Persistence::RewardDataManager>())
        rewards->SubtractRewardValue(id, price, countersUpdate);
    if (auto* analytics = from.FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(id, static_cast<float>(price), HotPlateManager::kResourceItemType,
                                      HotPlateManager::kResourceItemId);
}

void Entry(const KestrunFramework::CustomBehaviour& from, const char* type) {
    if (auto* analytics = from.FindOne<IHotPlateAnalyticsHandler>()) analytics->RidozuZararuv_Entry(type);
}

// Gems short: the mini shop opens, counted and reported with where it opened from.
void OpenMiniShop(const KestrunFramework::CustomBehaviour& from, const char* location) {
    auto* shop = from.FindOne<CoreGame::Economy::MiniShop>();
    if (shop) {
        // The shop's own layer is the economy's, under the popups': opened from one of these
        // popups it would show beneath it, and the player's tap would seem to do nothing.
        Engine::Canvas* own = shop->GetComponentInParent<Engine::Canvas>(true);
        const Engine::Canvas* over = from.GetComponentInParent<Engine::Canvas>(true);
        // A tie is raised as well, since equal orders would not guarantee the shop on top. A shop
        // at 5 under a popup at 7 becomes 8; a shop already at 9 is left alone.
        if (own && over && own->sortingOrder() <= over->sortingOrder()) own->SetSortingOrder(over->sortingOrder() + 1);
        shop->ShowView();
    }
    if (auto* manager = from.FindOne<HotPlateManager>()) manager->OnMiniShopOpened();
    if (shop) shop->TriggerShopOpenEvent(location);
}

HotPlateView* Plates(const KestrunFramework::CustomBehaviour& from) { return from.FindOne<HotPlateView>(); }

// Switches the pot and round strip of the plates screen itself, which would otherwise show along
// with a popup's copies.
void SetPlatesParts(const KestrunFramework::CustomBehaviour& from, bool shown) {
    if (HotPlateView* plates = Plates(from)) {
        plates->SetActiveRewardHolder(shown);
        plates->SetActiveRoundHolder(shown);
    }
}

void FillCopies(RewardsHolder* pot, RoundsNumberHolder* strip) {
    if (pot) pot->SetAllReward();
    if (strip) strip->ShowHolder();
}

}  // namespace

// ---- Home button ----

void HotPlateButton::Init() {
    const auto* manager = FindOne<HotPlateManager>();
    CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get();
    // Without a manager or saved data there is no end time to count to, so these cases show the
    // free label just as an available free run does.
    if (!manager || manager->IsFreeHotPlateAvailable() || !manager->SavedData()) {
        if (clock) clock->StopTimer();
        SetTimerTextActive(true);
        SetTimerActive(false);
        return;
    }
    SetTimerTextActive(false);
    // The clock is a component of the timer container, as BuildButton sets it up, so the container
    // is switched on before the clock gets its end time.
    SetTimerActive(true);
    if (clock)
        clock->SetEndTime(manager->SavedData()->nextFreeHotPlateAvailableTime, Engine::BindTo(this, [this] {
                              SetTimerTextActive(true);
                              SetTimerActive(false);
                          }));
}

void HotPlateButton::ShowButton() { gameObject()->SetActive(true); }

void HotPlateButton::HideButton() { gameObject()->SetActive(false); }

// Despite the name this switches the "Free" label, not the countdown's text; SetTimerActive below
// has the countdown.
void HotPlateButton::SetTimerTextActive(bool active) {
    if (Engine::GameObject* free = _freeTextContainer.get()) free->SetActive(active);
}

void HotPlateButton::SetTimerActive(bool active) {
    if (Engine::GameObject* timer = _timerContainer.get()) timer->SetActive(active);
}

void HotPlateButton::OnClick() {
    if (HotPlateView* plates = Plates(*this)) plates->ShowView();
}

// ---- Start view ----

void HotPlateStartView::ShowView() {
    // Buttons and prices are filled in before the base class shows the view, so it does not appear
    // with old values.
    SetView();
    UI::BaseView::ShowView();
    const auto* manager = FindOne<HotPlateManager>();
    // A second ShowView without a close between would otherwise leave two countdowns writing the
    // same text.
    if (countdown_.IsRunning()) StopCoroutine(countdown_);
    if (manager && manager->IsFreeHotPlateAvailable()) {
        if (Engine::GameObject* timer = timerContainer.get()) timer->SetActive(false);
    } else if (gameObject()->activeInHierarchy()) {
        // This comes after the base call because the object must be active before a coroutine can
        // start on it.
        countdown_ = StartCoroutine(CountdownCO());
    }
    ShowGemTopBar();
}

// Chooses one play button by precedence: free run, then tickets, then gems. With no free run, a
// ticket price of 1 and a balance of 1, the ticket button shows; with a balance of 0 the gem
// button does, whether or not the gems suffice.
void HotPlateStartView::SetView() {
    const auto* manager = FindOne<HotPlateManager>();
    if (UI::RewardItemView* prize = _rewardItemView.get()) {
        const HotPlateRewardSetDataSO* set = manager ? manager->CurrentRewardSet() : nullptr;
        if (set) prize->SetRewardImage(set->finalRoundReward.rewardId.stringId);
        prize->SetRewardText(manager ? manager->GrandPrizeQuantity() : 0);
    }
    const bool free = manager && manager->IsFreeHotPlateAvailable();
    const std::int32_t ticketPrice = manager ? manager->GetTicketPrice() : 0;
    const bool tickets = !free && Balance(*this, CurrencyConstants::HOTPLATE_TICKET) >= ticketPrice;
    if (Engine::GameObject* button = freeButtonGo.get()) button->SetActive(free);
    if (Engine::GameObject* button = ticketButtonGo.get()) button->SetActive(tickets);
    if (Engine::GameObject* button = gemButtonGo.get()) button->SetActive(!free && !tickets);
    if (Engine::Text* text = ticketPriceText.get()) text->SetText(Engine::Culture::FormatInteger(ticketPrice));
    if (Engine::Text* text = gemPriceText.get())
        text->SetText(Engine::Culture::FormatInteger(manager ? manager->GetGemPrice() : 0));
}

// Rewrites the text once a second until the free run is due. The time left is worked out afresh
// from the saved end time at each step, so delays in the one-second waits do not add up.
Engine::Routine HotPlateStartView::CountdownCO() {
    if (Engine::GameObject* timer = timerContainer.get()) timer->SetActive(true);
    while (true) {
        const auto* manager = FindOne<HotPlateManager>();
        if (!manager || !manager->SavedData()) break;
        const Engine::TimeSpan left =
            manager->SavedData()->nextFreeHotPlateAvailableTime - Foundation::CustomeTimer::GetCurrentTime();
        if (left.Ticks() <= 0) break;
        SetTimerText(left);
        co_await Engine::WaitForSeconds(1);
    }
    if (Engine::GameObject* timer = timerContainer.get()) timer->SetActive(false);
    // Runs the button choice again: with the free run now due, the free button replaces the ticket
    // or gem one.
    SetView();
}

void HotPlateStartView::SetTimerText(Engine::TimeSpan left) {
    if (Engine::Text* text = timerText.get()) text->SetText(GetFormatTimeString(left));
}

// Shows at most two units, without padding: 26 hours 30 minutes gives "1d 2h", 3 hours 7 minutes
// "3h 7m", 7 minutes 5 seconds "7m 5s" and 42 seconds "42s". The totals choose the branch; Hours,
// Minutes and Seconds are the remainders within the next larger unit.
std::string HotPlateStartView::GetFormatTimeString(Engine::TimeSpan left) {
    const auto whole = [](double value) { return std::to_string(static_cast<std::int64_t>(value)); };
    if (left.TotalDays() >= 1) return whole(left.TotalDays()) + "d " + std::to_string(left.Hours()) + "h";
    if (left.TotalHours() < 1) {
        if (left.TotalMinutes() < 1) return std::to_string(left.Seconds()) + "s";
        return std::to_string(left.Minutes()) + "m " + std::to_string(left.Seconds()) + "s";
    }
    return std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) + "m";
}

void HotPlateStartView::ShowGemTopBar() {
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(), GemOnly());
    // The mini shop's close leaves the bar as it found it: back to the gems-only bar.
    if (auto* shop = FindOne<CoreGame::Economy::MiniShop>()) {
        // The old action is dropped before the new one is registered, because this method runs
        // again from that very action and registrations could otherwise pile up.
        shop->ResetAfterHideFXAction();
        shop->RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
            if (gameObject()->activeInHierarchy()) ShowGemTopBar();
        }));
    }
}

// Undoes both halves of ShowGemTopBar. The shop's action goes too, so a later shop close does not
// call back into a finished popup.
void HotPlateStartView::HideGemTopBar() {
    topBar_.Restore();
    if (auto* shop = FindOne<CoreGame::Economy::MiniShop>()) shop->ResetAfterHideFXAction();
}

void HotPlateStartView::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    // Opened by the queue at load complete, the popup stands before the map screen's load,
    // which puts the bar back on its own layer with every counter: once the map has loaded the
    // gems-only bar is raised again.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RaiseAgainCO());
}

Engine::Routine HotPlateStartView::RaiseAgainCO() {
    co_await Engine::WaitForSeconds(kRaiseAgainSeconds);
    // The player may have closed the popup during the wait; raising the bar then would leave it up
    // with no popup to restore it.
    if (gameObject()->activeInHierarchy()) ShowGemTopBar();
}

// On the animated way out the bar goes back once the effect has ended; OnCloseButtonClick skips
// the effect and restores the bar itself.
void HotPlateStartView::AfterHideFxComplete() {
    HideGemTopBar();
    UI::BaseView::AfterHideFxComplete();
}

void HotPlateStartView::OnPlayButtonClick() {
    auto* manager = FindOne<HotPlateManager>();
    if (!manager || !manager->IsFreeHotPlateAvailable()) return;
    manager->StartNewFreeHotPlateGame();
    HideView();
    Entry(*this, "Free");
}

void HotPlateStartView::OnTicketPlayButtonClick() {
    auto* manager = FindOne<HotPlateManager>();
    if (!manager) return;
    // Read once before the run starts, so the check and the deduction use the same figure.
    const std::int32_t price = manager->GetTicketPrice();
    if (Balance(*this, CurrencyConstants::HOTPLATE_TICKET) < price) return;
    manager->StartNewHotPlateUsingTicket();
    HideView();
    Spend(*this, CurrencyConstants::HOTPLATE_TICKET, price, false);
    Entry(*this, "Ticket");
}

void HotPlateStartView::OnGemPlayButtonClick() {
    auto* manager = FindOne<HotPlateManager>();
    if (!manager) return;
    const std::int32_t price = manager->GetGemPrice();
    if (Balance(*this, CurrencyConstants::GEM) < price) {
        // The popup stays open behind the shop, so the player can press again after getting gems.
        OpenMiniShop(*this, kShopLocation);
        return;
    }
    manager->StartNewHotPlateUsingGem();
    HideView();
    Entry(*this, "Gem");
    Spend(*this, CurrencyConstants::GEM, price, true);
}

Engine::Transform* HotPlateStartView::TutorialTarget() const {
    Engine::GameObject* free = freeButtonGo.get();
    return free && free->activeInHierarchy() ? free->transform() : nullptr;
}

// Leaving the start popup leaves the feature: the plates screen behind it closes too. The
// countdown is stopped first, while the view is still active.
void HotPlateStartView::OnCloseButtonClick() {
    if (countdown_.IsRunning()) StopCoroutine(countdown_);
    HideWithoutFx();
    HideGemTopBar();
    if (HotPlateView* plates = Plates(*this)) plates->HideWithoutFx();
}

// ---- Game over ----

void HotPlateGameOverView::ShowPlatesParts(bool shown) { SetPlatesParts(*this, shown); }

void HotPlateGameOverView::ShowView() {
    if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdViewShown(kAdViewName);
    ShowPlatesParts(false);
    SetView();
    UI::BaseView::ShowView();
    ShowGemTopBar();
}

// The way back from the confirm popup. It neither counts another advert view nor refills the
// copies, and it leaves hiding the plates' parts to the caller.
void HotPlateGameOverView::ShowWithoutFx() {
    UI::BaseView::ShowWithoutFx();
    ShowGemTopBar();
}

void HotPlateGameOverView::SetView() {
    const auto* manager = FindOne<HotPlateManager>();
    if (Engine::Text* text = gemPriceText.get())
        text->SetText(Engine::Culture::FormatInteger(manager ? manager->GetGemRevivePrice() : 0));
    const auto* adverts = FindOne<CoreGame::IAdAvailability>();
    if (Engine::GameObject* button = adReviveButtonGO.get())
        button->SetActive(adverts && adverts->IsAdAvailable(CoreGame::AdLocation::HotPlate));
    FillCopies(rewardsHolder.get(), roundsNumberHolder.get());
}

void HotPlateGameOverView::ShowGemTopBar() {
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(), GemOnly());
    if (auto* shop = FindOne<CoreGame::Economy::MiniShop>()) {
        shop->ResetAfterHideFXAction();
        shop->RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
            if (gameObject()->activeInHierarchy()) ShowGemTopBar();
        }));
    }
}

void HotPlateGameOverView::HideGemTopBar() {
    topBar_.Restore();
    if (auto* shop = FindOne<CoreGame::Economy::MiniShop>()) shop->ResetAfterHideFXAction();
}

void HotPlateGameOverView::OnAdReviveButtonClick() {
    if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdButtonClickCount(kAdViewName);
    auto* adverts = FindOne<CoreGame::IEconomyAdverts>();
    if (!adverts) return;
    // Success closes the popup through AdCompleted; OnAdFailed is empty, so after a failed advert
    // the popup stays and the other choices remain.
    adverts->ShowRewardAd(CoreGame::RewardAdPlaceType::HOT_PLATE, Engine::BindTo(this, [this] { AdCompleted(); }),
                          Engine::BindTo(this, [this] { OnAdFailed(); }));
}

void HotPlateGameOverView::AdCompleted() {
    // Hiding first brings back the plates' pot and strip before the manager revives the run. The
    // advert is reported as watched after the revive.
    HideView();
    if (auto* manager = FindOne<HotPlateManager>()) manager->ReviveUsingAd();
    if (auto* quotas = FindOne<CoreGame::IAdController>()) quotas->OnAdWatched(CoreGame::AdLocation::HotPlate);
}

void HotPlateGameOverView::OnPlayOnButtonClick() {
    auto* manager = FindOne<HotPlateManager>();
    if (!manager) return;
    const std::int32_t price = manager->GetGemRevivePrice();
    if (Balance(*this, CurrencyConstants::GEM) < price) {
        OpenMiniShop(*this, kShopLocation);
        return;
    }
    manager->ReviveUsingGem();
    HideView();
    Spend(*this, CurrencyConstants::GEM, price, true);
}

void HotPlateGameOverView::OnGiveUpButtonClick() {
    ShowPlatesParts(true);
    topBar_.Restore();
    if (auto* shop = FindOne<CoreGame::Economy::MiniShop>()) shop->ResetAfterHideFXAction();
    if (auto* confirm = FindOne<HotPlateConfirmCloseView>()) confirm->ShowView();
    // The base version is needed here: this class's own HideWithoutFx would show the plates' parts
    // again, right after the confirm popup hid them.
    UI::BaseView::HideWithoutFx();
}

void HotPlateGameOverView::HideView() {
    UI::BaseView::HideView();
    ShowPlatesParts(true);
    HideGemTopBar();
}

void HotPlateGameOverView::HideWithoutFx() {
    UI::BaseView::HideWithoutFx();
    ShowPlatesParts(true);
    HideGemTopBar();
}

// ---- Confirm close ----

void HotPlateConfirmCloseView::ShowView() {
    SetPlatesParts(*this, false);
    if (auto* manager = FindOne<HotPlateManager>()) manager->OnFailConfirmationPopupOpened();
    SetView();
    UI::BaseView::ShowView();
}

void HotPlateConfirmCloseView::SetView() { FillCopies(rewardsHolder.get(), roundsNumberHolder.get()); }

void HotPlateConfirmCloseView::OnContinueButtonClick() {
    // The base version again, so the plates' parts stay hidden while the game-over view takes
    // over.
    UI::BaseView::HideWithoutFx();
    SetPlatesParts(*this, false);
    if (auto* over = FindOne<HotPlateGameOverView>()) {
        SetPlatesParts(*this, false);
        over->ShowWithoutFx();
    }
}

void HotPlateConfirmCloseView::OnExitButtonClick() {
    if (auto* manager = FindOne<HotPlateManager>()) manager->OnFailConfirmed();
    HideView();
    if (HotPlateView* plates = Plates(*this)) plates->HideView();
}

void HotPlateConfirmCloseView::HideView() {
    UI::BaseView::HideView();
    SetPlatesParts(*this, true);
}

void HotPlateConfirmCloseView::HideWithoutFx() {
    UI::BaseView::HideWithoutFx();
    SetPlatesParts(*this, true);
}

// ---- Exit and claim ----

void HotPlateExitAndClaimView::ShowView() {
    SetPlatesParts(*this, false);
    if (auto* manager = FindOne<HotPlateManager>()) manager->OnForfeitConfirmationPopupOpened();
    SetView();
    UI::BaseView::ShowView();
}

void HotPlateExitAndClaimView::SetView() { FillCopies(rewardsHolder.get(), roundsNumberHolder.get()); }

void HotPlateExitAndClaimView::OnContinueButtonClick() { HideView(); }

void HotPlateExitAndClaimView::OnClaimButtonClick() {
    auto* manager = FindOne<HotPlateManager>();
    if (!manager || !manager->IsRunActive()) return;
    manager->OnForfeitConfirmed();
    // A copy, taken before ClaimReward, so the popup's list does not depend on what the claim does
    // to the run's data.
    const std::vector<Foundation::RewardData> pot = manager->CurrentData().rewardDataList;
    if (auto* popup = FindOne<UI::RewardCollectionPopup>()) popup->ShowPopup(HotPlateManager::kRewardPopupTitle, pot);
    manager->ClaimReward();
    HideView();
    if (HotPlateView* plates = Plates(*this)) plates->HideView();
    // Read after the claim, so this report relies on ClaimReward leaving roundNumber as it was.
    if (auto* analytics = FindOne<IHotPlateAnalyticsHandler>())
        analytics->RidozuZararuv_ClaimExit(manager->CurrentData().roundNumber);
}

void HotPlateExitAndClaimView::HideView() {
    UI::BaseView::HideView();
    SetPlatesParts(*this, true);
}

void HotPlateExitAndClaimView::HideWithoutFx() {
    UI::BaseView::HideWithoutFx();
    SetPlatesParts(*this, true);
}

}  // namespace Orvyn::Feature::HotPlate
