/*
 * Fills the event's six popups and moves the player from one to the next. Intro leads to
 * gathering, and gathering starts the event and opens the race screen; the race-completed popup
 * pays out the share, and closing the end popup ends the event and sets it up afresh. Each next
 * screen opens from the previous one's hide callback. Numbers are read through
 * IPoolPartyViewSource at each showing, so the popups keep no copy of the race. Callbacks that may
 * outlive a view are tied to it with BindTo.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "features/pool_party/views/pool_party_button.h"
#include "features/pool_party/views/pool_party_core_icon.h"
#include "features/pool_party/views/pool_party_end_view.h"
#include "features/pool_party/views/pool_party_gathering_view.h"
#include "features/pool_party/views/pool_party_info_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "features/pool_party/views/pool_party_race_completed_view.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::PoolParty {

namespace {

// "x500": the grand prize as every popup shows it.
void ShowGrandPrize(const KestrunFramework::CustomBehaviour& view, Engine::Text* text) {
    // Without a source the label reads "x0".
    const auto* source = view.FindOne<IPoolPartyViewSource>();
    if (text) text->SetText("x" + std::to_string(source ? source->GrandPrize() : 0));
}

}  // namespace

// ---- Announcement ----

void PoolPartyAnnoucementView::ShowView() {
    ShowGrandPrize(*this, _grandPriceText.get());
    UI::BaseView::ShowView();
    const auto* source = FindOne<IPoolPartyViewSource>();
    // The clock gets an end time only while an announcement is due; when it reaches the event's
    // start the popup hides itself.
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get(); clock && source && source->CanAnnouncement())
        clock->SetEndTime(source->EventStartTime(), Engine::BindTo(this, [this] { HideView(); }));
}

// ---- Intro ----

void PoolPartyIntroView::ShowView() {
    ShowGrandPrize(*this, _grandPriceText.get());
    UI::BaseView::ShowView();
}

void PoolPartyIntroView::OnJoinButtonClick() {
    HideView(Engine::BindTo(this, [this] {
        if (auto* gathering = FindOne<PoolPartyGatheringView>()) gathering->ShowView();
    }));
}

// ---- Gathering ----

std::string PoolPartyGatheringView::CountText(float easedProgress) {
    // With 100 players, an eased progress of 0.5 gives 1 + 99 * 0.5 = 50.5, which rounds to
    // "51/100". The clamp holds the number between 1 and the player count even when an ease
    // overshoots 0 or 1.
    const auto value = std::clamp(static_cast<std::int32_t>(std::lround(1.0f + (kPlayerCount - 1) * easedProgress)), 1,
                                  kPlayerCount);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%d", value, kPlayerCount);
    return text;
}

// The avatars are shrunk to nothing as the popup is enabled, so none is seen until its pop-in runs
// after the show effect.
void PoolPartyGatheringView::OnEnable() { InitializePlayerViews(); }

void PoolPartyGatheringView::OnDisable() {
    if (count_.IsRunning()) StopCoroutine(count_);
    count_ = {};
}

void PoolPartyGatheringView::InitializePlayerViews() {
    for (const auto& avatar : playerViews) {
        if (!avatar) continue;
        avatar->transform()->SetLocalScale({0, 0, 0});
        avatar->SetActive(true);
    }
}

void PoolPartyGatheringView::ShowView() {
    ShowGrandPrize(*this, rewardQuantity.get());
    UI::BaseView::ShowView();
}

void PoolPartyGatheringView::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    AnimatePlayerViews();
    AnimatePlayerText();
}

// Pop-ins left from an earlier showing are stopped first, or two coroutines would scale the same
// avatar. The delay grows with the index: the avatar at index 3 waits three staggerDelays, and an
// empty entry still uses up its turn.
void PoolPartyGatheringView::AnimatePlayerViews() {
    for (auto& running : popIns_)
        if (running.IsRunning()) StopCoroutine(running);
    popIns_.clear();
    for (std::size_t i = 0; i < playerViews.size(); ++i)
        if (playerViews[i]) popIns_.push_back(StartCoroutine(PopIn(playerViews[i], staggerDelay * static_cast<float>(i))));
}

// The avatar is taken by value so that the coroutine holds its own Ref across suspensions, and it
// is tested again after each frame in case the object has gone.
Engine::Routine PoolPartyGatheringView::PopIn(Engine::Ref<Engine::GameObject> avatar, float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    float elapsed = 0;
    while (avatar && elapsed < animationDuration) {
        elapsed += Engine::Time::deltaTime();
        const float u = Engine::Easing::Evaluate(animationEase, std::clamp(elapsed / animationDuration, 0.0f, 1.0f));
        avatar->transform()->SetLocalScale({u, u, u});
        co_await Engine::NextFrame{};
    }
    // Sets the exact final scale, which also covers a duration of zero and an ease that does not
    // finish on 1.
    if (avatar) avatar->transform()->SetLocalScale({1, 1, 1});
}

void PoolPartyGatheringView::AnimatePlayerText() {
    if (count_.IsRunning()) StopCoroutine(count_);
    count_ = StartCoroutine(Count());
}

// The label is fetched again at each write rather than held across frames. The last write shows
// the full count wherever the ease ended.
Engine::Routine PoolPartyGatheringView::Count() {
    float elapsed = 0;
    if (Engine::Text* text = playerRank.get()) text->SetText(CountText(0));
    while (elapsed < animationDuration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        const float u = std::clamp(elapsed / animationDuration, 0.0f, 1.0f);
        if (Engine::Text* text = playerRank.get()) text->SetText(CountText(Engine::Easing::Evaluate(animationEase, u)));
    }
    if (Engine::Text* text = playerRank.get()) text->SetText(CountText(1));
}

void PoolPartyGatheringView::OnButton_ContinueClick() {
    // The event starts before the popup hides, so it has been started by the time the race screen
    // opens.
    if (auto* source = FindOne<IPoolPartyViewSource>()) source->StartEvent();
    HideView(Engine::BindTo(this, [this] {
        if (auto* race = FindOne<PoolPartyMainView>()) race->ShowView();
    }));
}

// ---- Info ----

void PoolPartyInfoView::ShowView() {
    ShowGrandPrize(*this, _grandPriceText.get());
    UI::BaseView::ShowView();
}

// ---- Race completed ----

void PoolPartyRaceCompletedView::SetView() {
    const auto* source = FindOne<IPoolPartyViewSource>();
    if (!source) return;
    const PoolPartyRaceState race = source->RaceState();
    // The last milestone's entry is the number of players left at the end, the player included in
    // the share; an empty list counts as 0.
    const std::int32_t winners = race.playerRemainingOnMilestone.empty() ? 0 : race.playerRemainingOnMilestone.back();
    const std::int32_t prize = source->GrandPrize();
    if (Engine::LocalisationParams* params = sentenceParams.get())
        params->SetParameterValue("Count", std::to_string(winners), false);
    if (Engine::Text* text = grandPriceRewardQuantity.get()) text->SetText("x" + std::to_string(prize));
    if (Engine::Text* text = remainingPlayerCount.get())
        text->SetText(std::to_string(winners) + "/" + std::to_string(PoolPartyMainView::kPlayerCount));
    if (Engine::Text* text = playerRewardAmount.get()) text->SetText("x" + std::to_string(Share(prize, winners)));
}

void PoolPartyRaceCompletedView::ShowView() {
    // Cleared at each showing, or a popup shown again would ignore its claim button.
    claiming_ = false;
    SetView();
    UI::BaseView::ShowView();
    // Only the energy counter, over the popup, without its plus button.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = true, .coin = false,
                                                              .gem = false}});
}

// claiming_ drops further presses while the icons fly. With no flight service the popup closes at
// once instead of waiting for a callback that would not come.
void PoolPartyRaceCompletedView::OnButton_ClaimClick() {
    if (claiming_) return;
    claiming_ = true;
    auto* flights = FindOne<UI::IRewardFlights>();
    Engine::Transform* from = energyObjectTransform ? energyObjectTransform.get() : transform();
    if (!flights) {
        OnRewardCollected();
        return;
    }
    flights->PlayCurrencyCollectAnimation("Energy", from->position(), kFlyingIcons, 0, nullptr,
                                          Engine::BindTo(this, [this] { OnRewardCollected(); }));
}

// The race screen under the popup closes with it, but only if it is showing.
void PoolPartyRaceCompletedView::OnRewardCollected() {
    HideView();
    if (auto* race = FindOne<PoolPartyMainView>(); race && race->IsActive()) race->HideView();
}

void PoolPartyRaceCompletedView::HideView() {
    UI::BaseView::HideView();
    topBar_.Restore();
}

// Closing without the effect has to hand back the top bar too, or it would stay raised over a
// popup that is gone.
void PoolPartyRaceCompletedView::HideWithoutFx() {
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

// ---- End ----

void PoolPartyEndView::ShowView() {
    SetView();
    UI::BaseView::ShowView();
}

void PoolPartyEndView::SetView() {
    ShowGrandPrize(*this, _grandPriceText.get());
    // This runs once the hide effect is over. IsInCoreGame is asked before the event is ended, and
    // EndEvent comes before Init so that the setup starts from an event already closed.
    RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
        auto* source = FindOne<IPoolPartyViewSource>();
        if (auto* button = FindOne<PoolPartyButton>()) button->HideButton();
        if (source && source->IsInCoreGame())
            if (auto* icon = FindOne<PoolPartyCoreIcon>()) icon->HideIcon();
        if (source) {
            source->EndEvent();
            source->Init();
        }
    }));
}

}  // namespace Orvyn::Feature::PoolParty
