/*
 * Drives the event's map button and its board icon: what they show and what a tap on them opens.
 * Neither keeps a copy of the event's state; their methods look up the event source when they need
 * it and do without it when it is not found. Both hand taps to OpenRunningEvent first and deal
 * with a window that is not running themselves. Both clocks report the window's end through
 * OnEventComplete, which passes it on to the source. The button also runs a coroutine that watches
 * for the order's time running out.
 */
#include <string>

#include "engine/core/bind_to.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "features/pool_party/views/pool_party_button.h"
#include "features/pool_party/views/pool_party_core_icon.h"
#include "features/pool_party/views/pool_party_end_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Feature::PoolParty {

namespace {

void ReportManualPopup(const KestrunFramework::CustomBehaviour& from) {
    if (auto* sdk = from.FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
}

// What a tap on the button or the icon opens while the window runs: the race screen (its
// failure when the order's time ran out), or the intro when there is no race yet. False when
// the window does not run.
bool OpenRunningEvent(const KestrunFramework::CustomBehaviour& from, IPoolPartyViewSource& source) {
    if (!source.IsEventRunning()) return false;
    if (source.IsRaceStarted()) {
        // A race screen that is not found still ends in true below. The result says that the
        // window is running, not that something opened, so the callers do not go on to their own
        // popups.
        if (auto* race = from.FindOne<PoolPartyMainView>()) {
            if (source.IsCurrentOrderTimedOut())
                race->ShowViewForTimeUp();
            else
                race->ShowView();
        }
        return true;
    }
    if (auto* intro = from.FindOne<PoolPartyIntroView>()) intro->ShowView();
    source.ClearAutoPopups();
    return true;
}

}  // namespace

// ---- The map button ----

void PoolPartyButton::ShowButton() {
    SetTimer();
    gameObject()->SetActive(true);
    SetButton();
    // Has to follow SetActive(true): the watch starts only on an object that is active in the
    // hierarchy.
    StartOrderTimer();
}

void PoolPartyButton::HideButton() { gameObject()->SetActive(false); }

void PoolPartyButton::SetTimer() {
    auto* source = FindOne<IPoolPartyViewSource>();
    CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get();
    if (!source || !clock) return;
    if (source->IsEventRunning()) {
        clock->SetEndTime(source->CurrentEventEndTime(), Engine::BindTo(this, [this] { OnEventComplete(); }));
    } else {
        // Any state but a running window lands here. The clock then counts to the start and gets
        // no callback; the source is asked to run its own countdown instead.
        clock->SetEndTime(source->EventStartTime(), nullptr);
        source->StartEventCountdown();
    }
}

void PoolPartyButton::SetButton() {
    const auto* source = FindOne<IPoolPartyViewSource>();
    // The dot needs a running window, then either no race yet or a race whose order has timed out.
    // A race with time left on its order shows none, and neither does a closed window with a race
    // still unsettled.
    const bool dot = source && source->IsEventRunning() && (!source->IsRaceStarted() || source->IsCurrentOrderTimedOut());
    if (Engine::GameObject* red = _redDotGO.get()) red->SetActive(dot);
}

void PoolPartyButton::StartOrderTimer() {
    // Stops the earlier watch first, so that calling ShowButton again leaves one loop running, not
    // two. If the conditions below fail, the handle stays empty.
    if (orderWatch_.IsRunning()) StopCoroutine(orderWatch_);
    orderWatch_ = {};
    const auto* source = FindOne<IPoolPartyViewSource>();
    if (source && source->IsRaceStarted() && !source->IsCurrentOrderTimedOut() && gameObject()->activeInHierarchy())
        orderWatch_ = StartCoroutine(OrderTimerCO());
}

// Polls once a second, so the dot can lag the timeout by about that long: an order that runs out
// 0.3 s after one check is noticed some 0.7 s later. The source is looked up again on each pass
// because it or the race may be gone after the wait.
Engine::Routine PoolPartyButton::OrderTimerCO() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0);
        const auto* source = FindOne<IPoolPartyViewSource>();
        if (!source || !source->IsRaceStarted()) co_return;
        if (source->IsCurrentOrderTimedOut()) {
            co_await Engine::NextFrame{};
            // Works the dot out again instead of just switching it on, as the window may have
            // closed in the meantime.
            SetButton();
            co_return;
        }
    }
}

void PoolPartyButton::OnEventComplete() {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->SetTimerEndText(kFinishedTerm);
    if (auto* source = FindOne<IPoolPartyViewSource>()) source->OnEventTimeExpired();
}

void PoolPartyButton::OnButtonClick() {
    auto* source = FindOne<IPoolPartyViewSource>();
    if (!source || OpenRunningEvent(*this, *source)) return;
    // From here on the window is not running. An announcement comes first, then the end popup for
    // a race that is still held; with neither, the tap does nothing.
    if (source->CanAnnouncement()) {
        if (auto* announcement = FindOne<PoolPartyAnnoucementView>()) announcement->ShowView();
        source->ClearAutoPopups();
    } else if (source->IsRaceStarted()) {
        if (auto* end = FindOne<PoolPartyEndView>()) end->ShowView();
    }
}

// ---- The board icon ----

void PoolPartyCoreIcon::CheckForShowIcon() {
    const auto* source = FindOne<IPoolPartyViewSource>();
    if (source && source->CanShowCoreIcon())
        ShowIcon();
    else
        HideIcon();
}

void PoolPartyCoreIcon::ShowIcon() {
    SetView();
    gameObject()->SetActive(true);
    const auto* source = FindOne<IPoolPartyViewSource>();
    // The icon's clock gets its end time only here. UpdateIcon can make the icon visible too, but
    // leaves the clock as it was.
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get(); clock && source)
        clock->SetEndTime(source->CurrentEventEndTime(), Engine::BindTo(this, [this] { OnEventComplete(); }));
}

void PoolPartyCoreIcon::HideIcon() { gameObject()->SetActive(false); }

void PoolPartyCoreIcon::SetView() {
    const auto* source = FindOne<IPoolPartyViewSource>();
    if (!source) return;
    const bool race = source->IsRaceStarted();
    // Picks one of two layouts. A race with time left shows the progress bar; otherwise the
    // description takes its place, offering the results if there is a race and entry if there is
    // none. The red dot goes with the description.
    const bool inProgress = race && !source->IsCurrentOrderTimedOut();
    if (Engine::GameObject* group = _progressFillBarParent.get()) group->SetActive(inProgress);
    if (Engine::LocalisedText* description = _disCriptionText.get()) {
        description->gameObject()->SetActive(!inProgress);
        if (!inProgress) description->SetTerm(race ? kViewResultsTerm : kEnterRaceTerm);
    }
    if (Engine::GameObject* red = _redDotGO.get()) red->SetActive(!inProgress);
    if (inProgress) SetProgress(source->RaceState().currentMileStoneIndex, kMilestoneCount);
    SetRewardAmount(source->GrandPrize());
}

void PoolPartyCoreIcon::UpdateIcon() {
    SetView();
    const auto* source = FindOne<IPoolPartyViewSource>();
    gameObject()->SetActive(source && source->CanShowCoreIcon());
}

void PoolPartyCoreIcon::SetProgress(std::int32_t served, std::int32_t total) {
    // With 3 served of 7 the bar fills to about 0.43 and the text reads "3/7". A total of zero
    // gives an empty bar instead of a division by zero.
    if (UI::UIPerfectFill* fill = _progressFillBar.get())
        fill->Fill(total > 0 ? static_cast<float>(served) / static_cast<float>(total) : 0.0f);
    if (Engine::Text* text = _progressText.get()) text->SetText(std::to_string(served) + "/" + std::to_string(total));
}

void PoolPartyCoreIcon::SetRewardAmount(std::int32_t amount) {
    if (Engine::Text* text = _rewardAmountText.get()) text->SetText(std::to_string(amount));
}

void PoolPartyCoreIcon::OnEventComplete() {
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetTimerEndText(PoolPartyButton::kFinishedTerm);
    if (auto* source = FindOne<IPoolPartyViewSource>()) source->OnEventTimeExpired();
}

void PoolPartyCoreIcon::OnButtonClick() {
    auto* source = FindOne<IPoolPartyViewSource>();
    if (!source) return;
    if (OpenRunningEvent(*this, *source)) {
        ReportManualPopup(*this);
        return;
    }
    // Unlike the map button, the icon has no announcement to offer: without a race, a tap outside
    // the window does nothing.
    if (!source->IsRaceStarted()) return;
    if (auto* end = FindOne<PoolPartyEndView>()) end->ShowView();
    source->EndEvent();
    ReportManualPopup(*this);
}

}  // namespace Orvyn::Feature::PoolParty
