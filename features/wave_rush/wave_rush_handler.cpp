/*
 * Runs a timed race event in which the player and a simulated opponent complete orders. At
 * start-up the periodic window is computed and the saved state is loaded, then the code resumes
 * the saved race, settles what is owed from an ended window, or opens a new window. Two coroutines
 * follow a race: one recounts the opponent's orders, the other waits for the time to run out.
 * Counts are first raised, then marked as shown, and only then is the race decided, ranked, saved
 * and paid. The methods work on one saved state through state_, which LoadData must set first, and
 * popups go through a queue whose callbacks carry the flow on.
 */
#include "features/wave_rush/wave_rush_handler.h"

#include <algorithm>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/periodic_schedule.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/wave_rush_data_manager.h"
#include "features/wave_rush/wave_rush_order_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::WaveRush {

namespace {

constexpr const char* kLogName = "WaveRushHandler";
// Ranks as they are stored in playerRankOnCurrentRace; GetLatestPlayerRank answers -1 when there
// is none, so a rank has three outcomes, not two.
constexpr std::int32_t kWon = 1;
constexpr std::int32_t kLost = 2;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- Collaborators ----

WaveRushDataManager* WaveRushHandler::Store() const { return FindOne<WaveRushDataManager>(); }

// Without a level source the level is 0, which still passes an unlockLevel of 0.
std::int32_t WaveRushHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// Without a calendar the day count is 0, and since the gate asks for unlockAtDay < count, an
// unlockAtDay of 0 then keeps the event closed.
std::int32_t WaveRushHandler::CalendarDayCount() const {
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    return calendar ? calendar->CalendarDayCount : 0;
}

bool WaveRushHandler::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

Engine::DateTime WaveRushHandler::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

void WaveRushHandler::Changed() { onStateChanged.Invoke(); }

// ---- Life ----

void WaveRushHandler::Awake() {
    using namespace CoreGame::FanOutOrder;
    // Init is a fan-out step and not run in Awake itself, so its place among the other start-up
    // steps is set by the order constant.
    CoreGame::RegisterFanOutStep(*this, kWaveRushHandlerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kWaveRushHandlerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

// Sets the schedule's window, which is separate from the window kept in the saved state:
// CheckForNewActiveEvent copies one into the other, and until then a saved race goes on under its
// own dates.
void WaveRushHandler::ComputeWindow() {
    const WaveRushEventDataSO* asset = waveRushEventDataSO.get();
    const MetaGame::EventKit::EventWindow window =
        asset ? MetaGame::EventKit::PeriodicSchedule::ForFloatHours(asset->referenceDateTime(), asset->eventDuration,
                                                                     asset->eventGap)
              : MetaGame::EventKit::EventWindow{};
    eventStartDate_ = window.start;
    eventEndDate_ = window.end;
    Engine::Log::Info("[Wave Rush] Init: " + Engine::Culture::FormatDate(eventStartDate_) + "::" + Engine::Culture::FormatDate(eventEndDate_));
    Engine::Log::Info(std::string("[Wave Rush] IsEventUnlockedAndEnabled: ") + TrueFalse(IsEventUnlockedAndEnabled()));
}

// Picks one of several ways into the event from the saved state. The early returns matter: each
// path that queues a result or ends the event must not also reach PlayEvent and the two routines
// below. While the event is locked it returns before isInit_ is set, so OnCoreGamePlayExit can try
// again.
void WaveRushHandler::Init() {
    ComputeWindow();
    if (!IsEventUnlockedAndEnabled()) return;
    LoadData();
    isInit_ = true;
    const Engine::DateTime now = Now();
    if (CanAnnouncement() && !state_->isEventAnnounced) AnnounceEvent();
    if (state_->currentEventData) {
        // The saved end date is tested, not eventEndDate_, which may already belong to a later
        // window.
        if (state_->currentEventEndDate < now) {
            if (state_->isEventEnded) {
                // The old window is over and settled, so a new one may open. If none is open,
                // isEventEnded stays true and the check after this block stops the start there.
                CheckForNewActiveEvent();
            } else if (!state_->currentEventData->HasJoinedTime()) {
                // The window ended after the last race was decided: its result is still owed.
                if (AreCountsShown())
                    QueuePopup(WaveRushPopup::Winner, false);
                else
                    OnEventEnd();
                Changed();
                return;
            } else {
                // A race was still open when its window closed. The opponent's orders are brought
                // up to date first, then the race is decided or sent to the race screen to catch
                // up.
                HandleExpiredRace();
                Changed();
                return;
            }
        } else if (IsRaceTimeExpired() && !state_->isEventEnded) {
            // IsRaceTimeExpired is also true for a race without a joined time, so this branch
            // takes both a race that ran out while the game was closed and one that was decided
            // but whose result was not yet followed up.
            MarkRunning();
            HandleExpiredRace();
            Changed();
            return;
        }
    } else if (!CheckForNewActiveEvent()) {
        Changed();
        return;
    }
    // Also stops a window finished early: after CompleteAllRace the saved end date may still lie
    // ahead, and the event stays quiet until that date has passed.
    if (state_->isEventEnded) {
        Changed();
        return;
    }
    MarkRunning();
    if (state_->currentEventData) {
        PlayEvent();
        StartBotScoreUpdater();
        StartRaceTimer();
    } else if (LastTimeToJoinRace() > now) {
        // Offered only while there is time to join. A window opened just above has no race yet, so
        // it comes here; a resumed race takes the branch before.
        JoinedEvent();
    }
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    if (race && race->playerLastOrderAnimationCompletedIndex == race->playerOrderCompletedCount &&
        race->playerOrderCompletedCount >= RaceOrderCount())
        QueuePopup(WaveRushPopup::Winner, true);
    Changed();
}

// A level finished in play may have met unlockLevel, so a start that was refused is tried again
// here. Once isInit_ is set this does nothing.
void WaveRushHandler::OnCoreGamePlayExit() {
    if (!isInit_) Init();
}

// After this state_ is not null: it points into the store's data or, failing that, at
// unsavedState_. The handler then edits that object in place, and SaveData only tells the store to
// write it.
void WaveRushHandler::LoadData() {
    WaveRushDataManager* store = Store();
    state_ = store ? store->GetSavedData() : nullptr;
    if (state_) return;
    WaveRushEventSavedData fresh;
    // No race yet: StartRace adds one to the index, so the first race is entry 0 of the table.
    fresh.currentRaceIndex = -1;
    if (const WaveRushEventDataSO* asset = waveRushEventDataSO.get()) {
        fresh.minimumRemainingTimeToJoinEvent = asset->minimumRemainingTimeToJoinEvent;
        fresh.raceDuration = asset->raceDuration;
        fresh.maxRacePerEvent = asset->maxRacePerEvent;
    }
    if (store) {
        // Held by the store, written at the first change.
        store->SetSavedData(fresh);
        state_ = store->GetSavedData();
    }
    if (!state_) {
        // Without its store the event still runs this session, saving nothing.
        unsavedState_ = fresh;
        state_ = &unsavedState_;
    }
}

void WaveRushHandler::SaveData() {
    // The session-only state has no place in the store, so saving it is skipped.
    if (!state_ || state_ == &unsavedState_) return;
    if (WaveRushDataManager* store = Store()) store->Save();
}

void WaveRushHandler::MarkRunning() {
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
}

// Opens the schedule's window in the saved state if now lies within it, both ends included, and
// returns false without touching the state otherwise. currentRaceIndex is deliberately left out of
// the reset: the table goes on from where the previous window stopped, while currentRaceCount
// starts again at 0.
bool WaveRushHandler::CheckForNewActiveEvent() {
    const Engine::DateTime now = Now();
    if (!(eventStartDate_ <= now && now <= eventEndDate_) || eventStartDate_ == Engine::DateTime::MinValue())
        return false;
    state_->currentEventData.reset();
    state_->isEventEnded = false;
    state_->isEventAnnounced = false;
    state_->currentRaceCount = 0;
    if (waveRushEventDataSO) {
        // The opponent comes from a generator of the window's own (seeded by its start) unless
        // a source is given: opening a window must not shift the draws of the board's bubbles
        // and the rest of the game.
        Engine::EngineRandom windowDraws(static_cast<int>(eventStartDate_.Ticks() / 10'000'000 % 2'147'483'647));
        // With the window's own generator the seed depends only on the start date, so opening the
        // same window again with the same profile list draws the same opponent. The modulo above
        // keeps the seed within the range of int.
        state_->botplayerProfileIndex = waveRushEventDataSO->SelectRandomPlayerDataExceptCurrentPlayer(
            random ? *random : static_cast<Engine::RandomSource&>(windowDraws));
    } else {
        state_->botplayerProfileIndex = 0;
    }
    state_->currentEventStartDate = eventStartDate_;
    state_->currentEventEndDate = eventEndDate_;
    // Emptied so that GetLatestPlayerRank gives -1 and the first race is not treated as the repeat
    // of a race lost in an earlier window.
    state_->playerRankOnCurrentRace = std::vector<std::int32_t>{};
    if (const WaveRushEventDataSO* asset = waveRushEventDataSO.get()) {
        // The three tunables are copied into the state, so a window in progress keeps the values
        // it opened with even if the asset's change at a later start.
        state_->minimumRemainingTimeToJoinEvent = asset->minimumRemainingTimeToJoinEvent;
        state_->raceDuration = asset->raceDuration;
        state_->maxRacePerEvent = asset->maxRacePerEvent;
    }
    SaveData();
    return true;
}

// The button appears at once, but the announcement is marked and saved only in the popup's
// callback. If the game closes before the queue reaches it, the announcement is made again at the
// next start.
void WaveRushHandler::AnnounceEvent() {
    ShowEventButton();
    if (state_->isEventAnnounced) return;
    QueuePopup(WaveRushPopup::Intro, false, Engine::BindTo(this, [this] {
                   if (!state_) return;
                   state_->isEventAnnounced = true;
                   SaveData();
               }));
}

// The last argument makes the queue entry go through OpenIntroOrTutorial instead of showing the
// intro directly, so a player who has not completed the tutorial gets that first.
void WaveRushHandler::JoinedEvent() {
    QueuePopup(WaveRushPopup::Intro, false, Engine::BindTo(this, [this] { ShowEventButton(); }), false);
}

void WaveRushHandler::OpenIntroOrTutorial() {
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (!tutorials || tutorials->IsTutorialCompleted(CoreGame::TutorialType::WaveRush)) {
        ShowView(WaveRushPopup::Intro);
        return;
    }
    // During a level the tutorial waits for the change to the meta game and starts from its
    // callback; without a flow manager it starts where the player is.
    if (IsInCoreGame()) {
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) {
            flow->GotoMetaGameplay(Engine::BindTo(this, [this] { StartTutorial43(); }));
            return;
        }
    }
    StartTutorial43();
}

// One interface starts the tutorial and another tells whether one is active, so both are looked
// up, and the check has to follow the start.
void WaveRushHandler::StartTutorial43() {
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
        tutorials->ActiveTutorial(CoreGame::TutorialType::WaveRush);
    // The tutorial leads the player to the intro; when it does not run (switched off, not
    // built) the intro opens itself, so the queue's entry is answered.
    const auto* running = FindOne<UI::ITutorialManager>();
    if (!running || !running->IsAnyTutorialActive()) ShowView(WaveRushPopup::Intro);
}

void WaveRushHandler::PlayEvent() {
    QueuePopup(WaveRushPopup::RaceScreen, false, Engine::BindTo(this, [this] { ShowEventButton(); }));
}

// ---- Popups ----

void WaveRushHandler::QueuePopup(WaveRushPopup popup, bool next, std::function<void()> afterShow, bool show) {
    auto* views = FindOne<IWaveRushViews>();
    UI::BaseView* view = views ? views->PopupView(popup) : nullptr;
    auto open = Engine::BindTo(this, [this, popup, afterShow, show] {
        // With show false only the intro has something to open; for another popup just afterShow
        // would run.
        if (show) {
            ShowView(popup);
        } else if (popup == WaveRushPopup::Intro) {
            OpenIntroOrTutorial();
        }
        if (afterShow) afterShow();
    });
    if (!view) {
        // Nothing to show it on: what the popup leads to still happens (a result goes on to
        // the next race), and no tutorial starts for an intro no one can see.
        if (afterShow) afterShow();
        if (popup == WaveRushPopup::Winner) ShowView(popup);
        return;
    }
    if (next) {
        if (auto* immediate = FindOne<UI::IAutoPopupImmediateQueue>()) {
            immediate->AddImmediateNextInAutoPopupList(view, open);
            return;
        }
    }
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>()) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), open);
        return;
    }
    open();
}

void WaveRushHandler::ShowView(WaveRushPopup popup) {
    auto* views = FindOne<IWaveRushViews>();
    // Set before the view is shown, so that AddSetPlayerAndBotAnimationCompleteCount cannot decide
    // a race while a result is up. CheckForNextRace clears it.
    if (popup == WaveRushPopup::Winner) isWinnerViewShowed_ = true;
    if (views) {
        views->ShowPopup(popup);
        return;
    }
    // Without views the result has no one to close it: the window goes on as if it had.
    if (popup == WaveRushPopup::Winner) CheckForNextRace();
}

void WaveRushHandler::HideView(WaveRushPopup popup) {
    if (auto* views = FindOne<IWaveRushViews>()) views->HidePopup(popup);
}

void WaveRushHandler::ShowWinnerView() { ShowView(WaveRushPopup::Winner); }

void WaveRushHandler::ShowEventButton() {
    // The early return keeps onStateChanged from firing when nothing changed, since several paths
    // ask for the button.
    if (isEventButtonShown_) return;
    isEventButtonShown_ = true;
    Changed();
}

void WaveRushHandler::HideEventButton() {
    if (!isEventButtonShown_) return;
    isEventButtonShown_ = false;
    Changed();
}

// ---- Queries ----

bool WaveRushHandler::IsEventUnlockedAndEnabled() const {
    const WaveRushEventDataSO* asset = waveRushEventDataSO.get();
    if (!asset || !asset->isEnable) return false;
    if (const std::optional<std::string> why = asset->WhyNotPlayable()) {
        // The gate is asked on every pass of the score routine, so the reason is logged once per
        // handler.
        if (!unplayableReported_) {
            unplayableReported_ = true;
            Engine::Log::Error(std::string(kLogName) + ": " + *why + "; wave rush is off");
        }
        return false;
    }
    return CurrentLevel() >= asset->unlockLevel && asset->unlockAtDay < CalendarDayCount();
}

bool WaveRushHandler::IsEventRunning() const {
    const Engine::DateTime now = Now();
    // Once a window has been opened its saved dates count; the computed ones serve only before
    // that. Both ends are inclusive.
    if (state_ && state_->currentEventStartDate != Engine::DateTime::MinValue() &&
        state_->currentEventEndDate != Engine::DateTime::MinValue())
        return IsEventUnlockedAndEnabled() && state_->currentEventStartDate <= now && now <= state_->currentEventEndDate;
    return IsEventUnlockedAndEnabled() && eventStartDate_ <= now && now <= eventEndDate_;
}

Engine::DateTime WaveRushHandler::AnnouncementTime() const {
    const float hours = waveRushEventDataSO ? waveRushEventDataSO->announcementHour : 0.0f;
    return eventStartDate_.AddHours(-static_cast<double>(hours));
}

bool WaveRushHandler::CanAnnouncement() const {
    // The minimum date means no schedule, and it is ruled out before AnnouncementTime subtracts
    // hours from it.
    if (eventStartDate_ == Engine::DateTime::MinValue()) return false;
    const Engine::DateTime now = Now();
    return AnnouncementTime() < now && now < eventStartDate_;
}

// For a window that ends at 18:00 with a minimum of 2 hours, joining closes at 16:00.
// CheckForNextRace uses the same limit for a follow-up race.
Engine::DateTime WaveRushHandler::LastTimeToJoinRace() const {
    if (!state_) return Engine::DateTime::MinValue();
    return state_->currentEventEndDate.AddHours(-static_cast<double>(state_->minimumRemainingTimeToJoinEvent));
}

std::int32_t WaveRushHandler::CurrentRaceCount() const { return state_ ? state_->currentRaceCount : 0; }

// A race joined at 10:00 with a raceDuration of 1.5 ends at 11:30. The minimum date stands for no
// race or one already decided.
Engine::DateTime WaveRushHandler::RaceEndTime() const {
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    if (!race || !race->HasJoinedTime()) return Engine::DateTime::MinValue();
    return race->raceJoinedTime.AddHours(static_cast<double>(state_->raceDuration));
}

// No race and a decided race count as expired too, so callers that need a race which really ran
// out must also check HasJoinedTime.
bool WaveRushHandler::IsRaceTimeExpired() const {
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    if (!race || !race->HasJoinedTime()) return true;
    return Now() >= RaceEndTime();
}

// The copy of the race taken when it started, as opposed to GetTableRaceData, which reads the
// asset's present table.
const WaveRushRaceData* WaveRushHandler::GetCurrentRaceData() const {
    return state_ && state_->waveRushData ? &*state_->waveRushData : nullptr;
}

const WaveRushRaceSavedData* WaveRushHandler::GetCurrentRaceSavedData() const {
    return state_ && state_->currentEventData ? &*state_->currentEventData : nullptr;
}

const WaveRushRaceData* WaveRushHandler::GetTableRaceData() const {
    if (!state_ || !waveRushEventDataSO) return nullptr;
    return waveRushEventDataSO->RaceAt(state_->currentRaceIndex);
}

std::int32_t WaveRushHandler::RaceOrderCount() const {
    // The table race gives the totals; the copy answers when a newer table no longer has it.
    if (const WaveRushRaceData* table = GetTableRaceData()) return table->OrderCount();
    const WaveRushRaceData* copy = GetCurrentRaceData();
    return copy ? copy->OrderCount() : 0;
}

// Gives 1 or 0 and not the number of orders left: 1 while the race runs and the player has an
// order to do. With 2 of 5 orders completed the answer is still 1.
std::int32_t WaveRushHandler::GetRemainingOrderCount() const {
    const WaveRushRaceData* copy = GetCurrentRaceData();
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    return isEventRunningRightNow_ && !IsRaceTimeExpired() && copy && race &&
                   race->playerOrderCompletedCount < copy->OrderCount()
               ? 1
               : 0;
}

bool WaveRushHandler::CanShowWaveRushOrderView() const { return !IsRaceTimeExpired(); }

std::int32_t WaveRushHandler::GetLatestPlayerRank() const {
    if (!state_ || !state_->playerRankOnCurrentRace || state_->playerRankOnCurrentRace->empty()) return -1;
    return state_->playerRankOnCurrentRace->back();
}

// A tie goes to the player, because only a count below the opponent's loses: 5 against 5 gives
// kWon. It says nothing about whether the race was finished; the caller checks that.
std::int32_t WaveRushHandler::GetPlayerRank() const {
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    return race && race->playerOrderCompletedCount < race->botOrderCompletedCount ? kLost : kWon;
}

// Meant for the moment before StartRace moves the counter. After a win in race 2 it gives 3; after
// a loss it gives 2 again, since a lost race is repeated.
std::int32_t WaveRushHandler::GetUpcomingRaceDisplayCount() const {
    return GetLatestPlayerRank() == kLost ? CurrentRaceCount() : CurrentRaceCount() + 1;
}

std::vector<Foundation::RewardData> WaveRushHandler::GetCurrentRaceRankReward() const {
    // Without a rank yet the second rank's rewards are returned, the same as for a loss.
    return GetCurrentRaceRankReward(GetLatestPlayerRank() == kWon ? kWon : kLost);
}

std::vector<Foundation::RewardData> WaveRushHandler::GetCurrentRaceRankReward(std::int32_t rank) const {
    const WaveRushRaceData* table = GetTableRaceData();
    if (!table) table = GetCurrentRaceData();
    if (!table) return {};
    return rank == kWon ? table->firstRankRewardList : table->secondRankRewardList;
}

BotProfileData WaveRushHandler::GetBotPlayerProfile() const {
    if (!waveRushEventDataSO) return {};
    return waveRushEventDataSO->GetBotProfileData(state_ ? state_->botplayerProfileIndex : 0);
}

std::int32_t WaveRushHandler::MaxRacePerEvent() const {
    if (state_) return state_->maxRacePerEvent;
    return waveRushEventDataSO ? waveRushEventDataSO->maxRacePerEvent : 0;
}

// True when both sides' completed counts have been marked as shown on the race screen. Completing
// an order breaks it, and AddSetPlayerAndBotAnimationCompleteCount restores it.
bool WaveRushHandler::AreCountsShown() const {
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    return race && race->playerLastOrderAnimationCompletedIndex == race->playerOrderCompletedCount &&
           race->botLastOrderAnimationCompletedIndex == race->botOrderCompletedCount;
}

// ---- Races ----

void WaveRushHandler::StartRace(bool advanceToNextRace) {
    if (!state_ || !waveRushEventDataSO || waveRushEventDataSO->RaceCount() == 0) {
        Engine::Log::Error(std::string(kLogName) + ": a race cannot start without a state and a race table");
        return;
    }
    if (auto* sink = FindOne<IWaveRushSnapshotSink>()) sink->OnWaveRushRaceStartNsec();
    const std::int32_t races = waveRushEventDataSO->RaceCount();
    if (advanceToNextRace || state_->currentRaceIndex < 0 || state_->currentRaceIndex >= races) {
        // Wraps to the first race after the last and also brings a stray index into range. With 5
        // races, -1 gives 0, 4 gives 0, and 7, saved under a longer table, gives 3.
        state_->currentRaceIndex = ((state_->currentRaceIndex + 1) % races + races) % races;
        state_->currentRaceCount += 1;
    }
    WaveRushRaceSavedData race = WaveRushRaceSavedData::New();
    race.raceJoinedTime = Now();
    state_->currentEventData = race;
    // The index is within the table here, so RaceAt cannot return null.
    state_->waveRushData = *waveRushEventDataSO->RaceAt(state_->currentRaceIndex);
    SaveData();
    analytics_.WaveRush_Started();
    StartBotScoreUpdater();
    StartRaceTimer();
    if (IsInCoreGame())
        if (auto* orders = FindOne<WaveRushOrderHandler>()) orders->InitializeData();
    if (auto* views = FindOne<IWaveRushViews>()) views->ResetRaceScreen();
    Changed();
}

void WaveRushHandler::StartNextRace(bool repeatCurrentRace) {
    // Both routines are stopped first. StartBotScoreUpdater does nothing while one is running, so
    // the old routine and its waiting time would otherwise carry over into the new race.
    StopBotScoreUpdater();
    StopRaceTimer();
    StartRace(!repeatCurrentRace);
    ShowEventButton();
}

// Only counts and reports the order. The race is not decided here even if this was the last order:
// that waits until the race screen has shown it.
void WaveRushHandler::OnPlayerOrderCompleted() {
    if (!state_ || !state_->currentEventData) return;
    WaveRushRaceSavedData& race = *state_->currentEventData;
    race.playerOrderCompletedCount += 1;
    SaveData();
    analytics_.WaveRush_Order_Complete(state_->currentRaceIndex + 1, race.playerOrderCompletedCount);
    Trigger(onPlayerScoreUpdated_, race.playerOrderCompletedCount, RaceOrderCount());
    Changed();
}

void WaveRushHandler::OnPlayerOrderAnimationCompleted() { ShowView(WaveRushPopup::RaceScreen); }

// Recomputes the opponent's count from the time since the race was joined, so time spent with the
// game closed is included. A decided race has no joined time and keeps its final count.
void WaveRushHandler::BotOrderTimerCompletionLogic() {
    if (!state_ || !state_->currentEventData || !state_->currentEventData->HasJoinedTime()) return;
    WaveRushRaceSavedData& race = *state_->currentEventData;
    const double elapsed = (Now() - race.raceJoinedTime).TotalMinutes();
    std::int32_t count = 0;
    if (const WaveRushRaceData* table = GetTableRaceData())
        for (const BotOrderTime& time : table->botOrderCompleteTimeRange) {
            // The times are minutes from the start of the race and must ascend, as counting stops
            // at the first one not yet reached. With times 10, 25 and 40 and 30 minutes elapsed,
            // the count is 2.
            if (static_cast<double>(time.x) > elapsed) break;
            ++count;
        }
    // Most passes change nothing, and leaving here avoids a save and a round of listeners each
    // time.
    if (count == race.botOrderCompletedCount) return;
    // Set, not added: a game clock that moves back lowers it.
    race.botOrderCompletedCount = count;
    SaveData();
    Trigger(onBotScoreUpdated_, count, RaceOrderCount());
    Changed();
}

void WaveRushHandler::StartBotScoreUpdater() {
    if (IsBotScoreUpdaterRunning()) return;
    botRoutine_ = StartCoroutine(BotScoreUpdateRoutine());
}

void WaveRushHandler::StopBotScoreUpdater() {
    if (botRoutine_.IsRunning()) StopCoroutine(botRoutine_);
    botRoutine_ = {};
}

bool WaveRushHandler::IsBotScoreUpdaterRunning() const { return botRoutine_.IsRunning(); }

// The first update comes before the first wait, so a resumed race catches up as soon as the
// routine runs. It ends by itself when the window closes.
Engine::Routine WaveRushHandler::BotScoreUpdateRoutine() {
    while (IsEventRunning()) {
        BotOrderTimerCompletionLogic();
        co_await Engine::WaitForSeconds(kBotUpdateSeconds);
    }
}

void WaveRushHandler::StartRaceTimer() {
    StopRaceTimer();
    const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
    // A decided race would count as expired at once and be handled a second time.
    if (race && !race->HasJoinedTime()) return;
    raceTimer_ = StartCoroutine(RaceTimerRoutine());
}

void WaveRushHandler::StopRaceTimer() {
    if (raceTimer_.IsRunning()) StopCoroutine(raceTimer_);
    raceTimer_ = {};
}

bool WaveRushHandler::IsRaceTimerRunning() const { return raceTimer_.IsRunning(); }

Engine::Routine WaveRushHandler::RaceTimerRoutine() {
    Engine::Log::Info("[WaveRushHandler] Race timer routine started");
    while (!IsRaceTimeExpired()) co_await Engine::WaitForSeconds(kRaceTimerSeconds);
    const bool ended = state_ && state_->isEventEnded;
    Engine::Log::Info(std::string("[WaveRushHandler] Race timer routine ended") + TrueFalse(true) + " " +
                      TrueFalse(ended));
    // Cleared before the race is handled, because HandleExpiredRace calls StopRaceTimer, which
    // would otherwise stop the very routine that is running it.
    raceTimer_ = {};
    if (!ended) HandleExpiredRace();
}

void WaveRushHandler::OnRaceTimeExpired() {
    Engine::Log::Info("[WaveRushHandler] Race time expired!");
    StopRaceTimer();
    StopBotScoreUpdater();
    // One last recount, since orders may have come due after the routine's latest pass or while
    // the game was closed.
    BotOrderTimerCompletionLogic();
}

void WaveRushHandler::HandleExpiredRace() {
    // Has to run before AreCountsShown: the recount may raise the opponent from 2 to 3 while only
    // 2 are shown, and the race then goes to the race screen first.
    OnRaceTimeExpired();
    if (AreCountsShown()) {
        // Everything is on the race screen already: a race still open is decided here (the
        // loss of a race neither side finished), else its result is still owed.
        const WaveRushRaceSavedData* race = GetCurrentRaceSavedData();
        if (race && race->HasJoinedTime())
            AddSetPlayerAndBotAnimationCompleteCount();
        else
            QueuePopup(WaveRushPopup::Winner, false);
        return;
    }
    // The boats catch up there and the race is decided once they stop.
    QueuePopup(WaveRushPopup::RaceScreen, false);
}

// Marks both counts as shown and then decides the race if it is finished or out of time. It can be
// called repeatedly: while the race goes on it only saves the marks, and once decided the cleared
// joined time and isWinnerViewShowed_ stop a second decision.
void WaveRushHandler::AddSetPlayerAndBotAnimationCompleteCount() {
    if (!state_ || !state_->currentEventData) return;
    WaveRushRaceSavedData& race = *state_->currentEventData;
    race.playerLastOrderAnimationCompletedIndex = race.playerOrderCompletedCount;
    race.botLastOrderAnimationCompletedIndex = race.botOrderCompletedCount;
    SaveData();
    const std::int32_t total = RaceOrderCount();
    const bool finished = race.playerLastOrderAnimationCompletedIndex >= total ||
                          race.botLastOrderAnimationCompletedIndex >= total;
    // A race whose time ran out with neither side finished is decided too, as a loss: without a
    // rank of its own the result would show and act on the previous race's. A race still running
    // when its window has ended counts as run out.
    const bool expired =
        race.HasJoinedTime() && (IsRaceTimeExpired() || state_->currentEventEndDate < Now());
    if (isWinnerViewShowed_ || !race.HasJoinedTime() || (!finished && !expired)) return;
    isWinnerViewShowed_ = true;
    StopRaceTimer();
    StopBotScoreUpdater();
    // With 5 orders, 5 against 4 wins and 4 against 5 loses. If time runs out at 3 against 2 the
    // race is lost as well, although the player leads, because neither side finished.
    const std::int32_t rank = finished ? GetPlayerRank() : kLost;
    if (!state_->playerRankOnCurrentRace) state_->playerRankOnCurrentRace = std::vector<std::int32_t>{};
    // Added before GiveReward, which picks its reward list by the latest rank.
    state_->playerRankOnCurrentRace->push_back(rank);
    // The race is closed in the same save as its rank, before it pays: a start after a kill
    // finds it decided and cannot decide and pay it again.
    race.raceJoinedTime = Engine::DateTime::MinValue();
    SaveData();
    HideView(WaveRushPopup::RaceScreen);
    // The open order of a race the bot won leaves the board now.
    if (auto* orders = FindOne<WaveRushOrderHandler>()) orders->OnRaceComplete();
    if (rank == kWon) GiveReward();
    // Reported before the popup is queued: with no views QueuePopup can run straight through to
    // the next race, and currentRaceIndex would already have moved.
    analytics_.WaveRush_Race_Complete(state_->currentRaceIndex + 1, rank);
    QueuePopup(WaveRushPopup::Winner, true);
    Changed();
}

void WaveRushHandler::GiveReward() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) {
        Engine::Log::Error(std::string(kLogName) + ": no reward store in the scene; the race's rewards are not granted");
        return;
    }
    // The counters move with the reward popup's flight.
    MetaGame::EventKit::EventRewardGrant::Grant(*rewards, FindOne<Foundation::AnalyticsManager>(),
                                                GetCurrentRaceRankReward(), false, kResourceItemType,
                                                kResourceItemId);
}

// Goes on from a closed result: the event ends if the window or its joining time is over, finishes
// if the last allowed race was not lost, and otherwise starts the next race. Clearing
// isWinnerViewShowed_ first is what lets that next race be decided.
void WaveRushHandler::CheckForNextRace() {
    isWinnerViewShowed_ = false;
    if (!state_) return;
    const Engine::DateTime now = Now();
    if (state_->currentEventEndDate < now || LastTimeToJoinRace() < now) {
        OnEventEnd();
        return;
    }
    const std::int32_t latest = GetLatestPlayerRank();
    // A loss never completes the event. With maxRacePerEvent 3, winning race 3 finishes it, while
    // losing race 3 starts the same race again with the count still at 3.
    if (latest != kLost && state_->currentRaceCount >= state_->maxRacePerEvent) {
        CompleteAllRace();
        return;
    }
    ResetEventData();
    ShowView(WaveRushPopup::NextRace);
    StartNextRace(latest == kLost);
}

void WaveRushHandler::ResetEventData() {
    if (!state_) return;
    state_->currentEventData = WaveRushRaceSavedData::New();
    SaveData();
}

// Ends the event ahead of its window, with the end view shown directly. Needs state_, which its
// caller has checked.
void WaveRushHandler::CompleteAllRace() {
    StopRaceTimer();
    StopBotScoreUpdater();
    ShowView(WaveRushPopup::End);
    HideEventButton();
    isEventRunningRightNow_ = false;
    state_->isEventEnded = true;
    SaveData();
    Changed();
}

// Ends the event because time is over. The end view is queued here, and isEventEnded is saved
// first so that the next start does not settle the same window again.
void WaveRushHandler::OnEventEnd() {
    isEventRunningRightNow_ = false;
    if (state_) {
        state_->isEventEnded = true;
        SaveData();
    }
    // Its own two routines only: the race timer may be the caller (a race that ran out at the
    // window's end, decided at once without a result popup to wait for).
    StopBotScoreUpdater();
    StopRaceTimer();
    if (auto* orders = FindOne<WaveRushOrderHandler>()) orders->OnRaceComplete();
    HideEventButton();
    HideView(WaveRushPopup::RaceScreen);
    QueuePopup(WaveRushPopup::End, true);
    Changed();
}

// ---- Listeners ----

void WaveRushHandler::AddOnBotScoreUpdated(const void* key, std::function<void(std::int32_t, std::int32_t)> listener) {
    // One listener per key: a second one under the same key is ignored and the first stays in
    // place.
    if (std::any_of(onBotScoreUpdated_.begin(), onBotScoreUpdated_.end(),
                    [key](const ScoreListener& entry) { return entry.first == key; }))
        return;
    onBotScoreUpdated_.emplace_back(key, std::move(listener));
}

void WaveRushHandler::RemoveOnBotScoreUpdated(const void* key) {
    std::erase_if(onBotScoreUpdated_, [key](const ScoreListener& entry) { return entry.first == key; });
}

void WaveRushHandler::AddOnPlayerScoreUpdated(const void* key,
                                              std::function<void(std::int32_t, std::int32_t)> listener) {
    if (std::any_of(onPlayerScoreUpdated_.begin(), onPlayerScoreUpdated_.end(),
                    [key](const ScoreListener& entry) { return entry.first == key; }))
        return;
    onPlayerScoreUpdated_.emplace_back(key, std::move(listener));
}

void WaveRushHandler::RemoveOnPlayerScoreUpdated(const void* key) {
    std::erase_if(onPlayerScoreUpdated_, [key](const ScoreListener& entry) { return entry.first == key; });
}

void WaveRushHandler::Trigger(std::vector<ScoreListener>& listeners, std::int32_t current, std::int32_t total) {
    // A listener may remove itself while it is called.
    const std::vector<ScoreListener> calling = listeners;
    for (const ScoreListener& entry : calling)
        if (entry.second) entry.second(current, total);
}

}  // namespace Orvyn::Feature::WaveRush
