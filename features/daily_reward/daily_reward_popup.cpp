/*
 * Shows the calendar's days and carries a press through to the reward popup. SetView fills the
 * cards and keeps the day for the opening animation, and ShowView decides whether the doubled
 * claim is offered. A plain claim goes straight to the manager; a doubled one first passes the
 * internet check and the advert, which ends in OnAdCompleted, OnAdFailed or OnAdHidden. Those
 * three share awaitingAd_, so that a hide arriving after another answer changes nothing. Both
 * claims end in ShowClaimed, which closes the calendar and passes on what was paid.
 */
#include "features/daily_reward/daily_reward_popup.h"

#include <string>
#include <utility>

#include "board/generators/generator_services.h"
#include "contracts/ads/reward_ad_place_type.h"
#include "contracts/neighbours/purchase_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/buffering_screen.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::Feature::DailyReward {

namespace {

constexpr const char* kLog = "[DailyRewardPopup] ";

}  // namespace

DailyRewardManager* DailyRewardPopup::Manager() const { return Require<DailyRewardManager>(); }

// With seven cards, a five-day set and day 2, cards 0 and 1 are marked claimed, card 2 becomes
// today's, cards 3 and 4 are still to come, and cards 5 and 6 are switched off.
void DailyRewardPopup::SetView(const std::vector<DailyRewardData>& dailyRewardDatas, std::int32_t day) {
    currentDay = day;
    const auto today = static_cast<std::size_t>(day);
    // A day past the end of the set, or an empty set, gives a blank entry instead of a read out of
    // bounds.
    currentDayRewardData = today < dailyRewardDatas.size() ? dailyRewardDatas[today] : DailyRewardData{};
    for (std::size_t i = 0; i < _dailyRewardCardViews.size(); ++i) {
        DailyRewardCardView* card = _dailyRewardCardViews[i].get();
        // An empty slot is skipped, not closed up: a card's index is its day's index.
        if (!card) continue;
        // A shorter set leaves the cards past its end out.
        card->gameObject()->SetActive(i < dailyRewardDatas.size());
        if (i >= dailyRewardDatas.size()) continue;
        card->SetView(dailyRewardDatas[i], i < today);
        card->SetDayText(static_cast<std::int32_t>(i) + 1);
    }
    // Only the display falls short here: the claim goes through the manager's own record, so a day
    // without a card can still be claimed.
    if (dailyRewardDatas.size() > _dailyRewardCardViews.size())
        Engine::Log::Warning(std::string(kLog) + "the set has " + std::to_string(dailyRewardDatas.size()) +
                             " days and the popup " + std::to_string(_dailyRewardCardViews.size()) +
                             " cards; the last days are not shown");
    if (today < _dailyRewardCardViews.size())
        if (DailyRewardCardView* card = _dailyRewardCardViews[today].get()) {
            // Has to follow the loop, which gives this card its plain day number as well.
            card->SetTodayText();
            card->SetToday(true);
        }
}

void DailyRewardPopup::ShowView() {
    // Over the popup with only its energy, coin and gem counters, none of their plus buttons.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
    UI::BaseView::ShowView();
    // A claim leaves both buttons off when it closes the popup, so each showing has to turn them
    // on again.
    SetButtonsInteractable(true);
    const auto* adverts = FindOne<CoreGame::IEconomyAdverts>();
    const bool advert = adverts && adverts->IsRewardedAdAvailable();
    if (Engine::Button* button = _doubleClaimButton.get()) button->gameObject()->SetActive(advert);
    // Alone, the claim button takes the middle.
    if (Engine::Button* button = _claimButton.get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform()))
            rect->SetAnchoredPosition({advert ? -kButtonOffset : 0.0f, rect->anchoredPosition().y});
    if (advert)
        if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdViewShown(kAdViewName);
}

void DailyRewardPopup::HideView() {
    // The bar is back in its place before the hide's callback shows the reward popup.
    topBar_.Restore();
    UI::BaseView::HideView();
}

void DailyRewardPopup::HideWithoutFx() {
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

// Waits for the opening effect to end, then plays today's card, found by the day SetView kept. It
// runs on opening, before anything is claimed.
void DailyRewardPopup::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    const auto today = static_cast<std::size_t>(currentDay);
    if (today < _dailyRewardCardViews.size())
        if (DailyRewardCardView* card = _dailyRewardCardViews[today].get()) card->PlayClaimAnimation();
}

void DailyRewardPopup::SetButtonsInteractable(bool interactable) {
    if (Engine::Button* button = _claimButton.get()) button->SetInteractable(interactable);
    if (Engine::Button* button = _doubleClaimButton.get()) button->SetInteractable(interactable);
}

// The buttons go off first, so a second press during the closing effect does not claim again. The
// manager has paid by the time ShowClaimed runs; without a manager the list is empty and the popup
// just closes.
void DailyRewardPopup::OnClaim() {
    SetButtonsInteractable(false);
    DailyRewardManager* manager = Manager();
    ShowClaimed(manager ? manager->ClaimNormalRewards() : std::vector<Foundation::RewardData>{});
}

void DailyRewardPopup::OnDoubleClaim() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    // Counts the press itself, so presses whose advert later fails are included.
    if (auto* counter = FindOne<CoreGame::IGeneratorAnalytics>()) counter->OnAdButtonClickCount(kAdViewName);
    // Both buttons wait for the advert: a plain claim meanwhile would take the day it doubles.
    SetButtonsInteractable(false);
    auto request = Engine::BindTo(this, [this] {
        auto failed = Engine::BindTo(this, &DailyRewardPopup::OnAdFailed);
        // Set before the advert is asked for, since an answer could come while ShowRewardAd is
        // still running.
        awaitingAd_ = true;
        if (auto* adverts = FindOne<CoreGame::IEconomyAdverts>()) {
            // Connected ahead of the show, so that the hide of this advert cannot be missed.
            adHidden_ = adverts->ConnectRewardedAdHidden(Engine::BindTo(this, &DailyRewardPopup::OnAdHidden));
            adverts->ShowRewardAd(CoreGame::RewardAdPlaceType::DAILY_BONUS,
                                  Engine::BindTo(this, &DailyRewardPopup::OnAdCompleted), failed);
        } else {
            // With no advert service the failure path runs at once; otherwise the buffering screen
            // would stay up and the buttons off.
            failed();
        }
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(request);
    else
        request();
}

// Clearing the flag first makes the advert's later hide return early in OnAdHidden, so the buttons
// stay off while the popup closes.
void DailyRewardPopup::OnAdCompleted() {
    awaitingAd_ = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    DailyRewardManager* manager = Manager();
    ShowClaimed(manager ? manager->ClaimDoubleRewards() : std::vector<Foundation::RewardData>{});
}

void DailyRewardPopup::OnAdHidden() {
    // One connection serves one advert; the next double claim makes its own.
    adHidden_.Disconnect();
    if (!awaitingAd_) return;
    awaitingAd_ = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    Engine::Log::Info(std::string(kLog) + "the advert closed before its end; the plain claim stays");
    SetButtonsInteractable(true);
}

// Nothing has been claimed at this point, so the day is still there for a plain claim or another
// try at the advert.
void DailyRewardPopup::OnAdFailed() {
    awaitingAd_ = false;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
    Engine::Log::Info(std::string(kLog) + "the advert did not complete; the plain claim stays");
    SetButtonsInteractable(true);
}

void DailyRewardPopup::ShowClaimed(std::vector<Foundation::RewardData> rewards) {
    // The reward popup shows from the hide's own callback, so the popup queue, told of the
    // close after it, waits for the reward popup before it opens its next one.
    HideView(Engine::BindTo(this, [this, rewards = std::move(rewards)] {
        // Empty when there was no manager or no reward ready: the calendar closes and nothing
        // follows it.
        if (rewards.empty()) return;
        if (auto* popup = FindOne<UI::RewardCollectionPopup>())
            popup->ShowPopup(DailyRewardManager::kRewardTitleTerm, rewards);
        else
            Engine::Log::Warning(std::string(kLog) + "no reward popup; the claim is paid without its flight");
    }));
}

}  // namespace Orvyn::Feature::DailyReward
