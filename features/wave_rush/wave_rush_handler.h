#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/race_event_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/wave_rush/wave_rush_analytics.h"
#include "features/wave_rush/wave_rush_event_data_so.h"
#include "features/wave_rush/wave_rush_race_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::WaveRush {

class WaveRushDataManager;
enum class WaveRushPopup;

// The counts of the SDK's periodic snapshot (a race started, the race screen viewed). The
// scene's analytics part answers it; the feature sits below the analytics and cannot reach its
// record itself.
class IWaveRushSnapshotSink {
public:
    virtual ~IWaveRushSnapshotSink() = default;
    virtual void OnWaveRushRaceStartNsec() = 0;
    virtual void OnWaveRushPopupViewNsec() = 0;
};

// Runs wave rush, a repeating event: within each window of the periodic schedule (eventDuration
// hours, one every eventDuration + eventGap hours from referenceDate) the player races a bot.
// A race is the orders of one entry of the race table, served one at a time on the merge board
// (WaveRushOrderHandler), while the bot completes its orders at the table's minutes after the
// race's start. The race screen moves both boats over the new counts and, once both have
// stopped, tells the handler (OnRaceScreenBoatsStopped), which decides the race there: a win
// pays the first-rank rewards and the next race of the table follows; a loss runs the same race
// again. The window ends for the player after maxRacePerEvent counted wins, when its joining
// time (minimumRemainingTimeToJoinEvent before its end) has passed at a decided race, or when it
// ends.
//
// The state (WaveRushDataManager, "WaveRushDataManager") is saved after every change; the
// handler is its only writer. Init rebuilds everything after a restart from the state and the
// game clock. It registers its own fan-out rows (InitManagers, leaving the merge board); the
// views reach it through the scene library and it reaches them through IWaveRushViews.
class WaveRushHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IWaveRushHandler {
public:
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "WaveRush";
    // The resource item of its grants.
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Wave Rush";
    // The bot's progress is recomputed this often (seconds), the race clock tested this often.
    static constexpr double kBotUpdateSeconds = 60.0;
    static constexpr double kRaceTimerSeconds = 1.0;

    // Set by the scene builder.
    Engine::Ref<WaveRushEventDataSO> waveRushEventDataSO;
    // The draw of the bot's profile; when unset, a generator seeded by the window's start.
    Engine::RandomSource* random = nullptr;

    void Awake() override;

    // ---- The game flow ----
    // The start-up (InitManagers), the end popup's button, and the button's announcement
    // countdown reaching the window start.
    void Init() override;
    // Leaving the merge board: Init while the event was locked at start-up.
    void OnCoreGamePlayExit() override;

    // ---- Queries ----
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    bool IsEventUnlockedAndEnabled() const;
    // Inside the saved window (or, without one, the computed window), both ends included.
    bool IsEventRunning() const;
    // The window of the schedule computed by the last Init.
    Engine::DateTime EventStartTime() const { return eventStartDate_; }
    Engine::DateTime EventEndTime() const { return eventEndDate_; }
    Engine::DateTime AnnouncementTime() const;
    // AnnouncementTime < now < EventStartTime (both strict).
    bool CanAnnouncement() const;
    // The saved window's end minus the saved joining time.
    Engine::DateTime LastTimeToJoinRace() const;
    std::int32_t CurrentRaceCount() const;
    // The joined time plus the saved race duration; the minimum date without a running race.
    Engine::DateTime RaceEndTime() const;
    // True without a running race; else now >= RaceEndTime.
    bool IsRaceTimeExpired() const;
    // The race copy and the race record; null when there are none.
    const WaveRushRaceData* GetCurrentRaceData() const;
    const WaveRushRaceSavedData* GetCurrentRaceSavedData() const;
    // The entry "currentRaceIndex" of the asset's table (totals, bot times, rewards); null
    // outside the table.
    const WaveRushRaceData* GetTableRaceData() const;
    // The race's order count (the table race's, else the race copy's; 0 without either).
    std::int32_t RaceOrderCount() const;
    // 1 while a race order can be open on the board (running, in time, orders left), else 0.
    std::int32_t GetRemainingOrderCount() const;
    // A race runs and its time has not expired.
    bool CanShowWaveRushOrderView() const;
    // The last rank of the window (1 won, 2 lost); -1 when none.
    std::int32_t GetLatestPlayerRank() const;
    // 2 when the player's count is below the bot's, else 1 (1 without a race).
    std::int32_t GetPlayerRank() const;
    // The race number the next-race popup shows: the same after a loss, else the next.
    std::int32_t GetUpcomingRaceDisplayCount() const;
    // The table race's first-rank list after a win, else its second-rank list.
    std::vector<Foundation::RewardData> GetCurrentRaceRankReward() const;
    // The first-rank list for rank 1, else the second-rank list.
    std::vector<Foundation::RewardData> GetCurrentRaceRankReward(std::int32_t rank) const;
    // The opponent of the window (the saved profile index); the player's own picture is the
    // player profile's.
    BotProfileData GetBotPlayerProfile() const;
    // The race limit of the window in force (the saved one, else the asset's).
    std::int32_t MaxRacePerEvent() const;
    // The state; null before the first Init that got past the unlock check.
    const WaveRushEventSavedData* SavedData() const { return state_; }
    const WaveRushEventDataSO* DataSO() const { return waveRushEventDataSO.get(); }
    // The event button is shown (announcement, a running window, a race in progress).
    bool IsEventButtonShown() const { return isEventButtonShown_; }
    // A race result is being shown (between the decision and CheckForNextRace).
    bool IsWinnerViewShowed() const { return isWinnerViewShowed_; }
    // The game clock's now.
    static Engine::DateTime Now();

    // ---- Commands of the views ----
    // Starts a race (the intro popup's join with true; StartNextRace).
    void StartRace(bool advanceToNextRace);
    // Stops the routines, StartRace(!repeatCurrentRace), shows the button.
    void StartNextRace(bool repeatCurrentRace);
    // The player served the race order (the order handler, inside the serve).
    void OnPlayerOrderCompleted();
    // The served order has flown off the board: the race screen opens.
    void OnPlayerOrderAnimationCompleted();
    // The race screen's report once both boats have stopped: the shown counts are recorded,
    // and when one side has completed all orders the race is decided (rank, reward, winner
    // popup). A race is decided nowhere else.
    void OnRaceScreenBoatsStopped() { AddSetPlayerAndBotAnimationCompleteCount(); }
    void AddSetPlayerAndBotAnimationCompleteCount();
    // Opens the winner popup now (its close leads to CheckForNextRace).
    void ShowWinnerView();
    // After the winner (and, for a win, the reward) popup: the next race, a repeat, or the end.
    void CheckForNextRace();
    // The race clock has run out (the timer, Init, or the race screen's or card's countdown).
    void OnRaceTimeExpired();
    // Recomputes the bot's count from the table's minimum times and the clock.
    void BotOrderTimerCompletionLogic();
    void StartBotScoreUpdater();
    void StopBotScoreUpdater();
    void StartRaceTimer();
    void StopRaceTimer();
    bool IsBotScoreUpdaterRunning() const;
    bool IsRaceTimerRunning() const;
    void SaveData();

    // ---- Listeners of the two scores: (current, total) ----
    // The key identifies the listener; adding a key already present does nothing.
    void AddOnBotScoreUpdated(const void* key, std::function<void(std::int32_t, std::int32_t)> listener);
    void RemoveOnBotScoreUpdated(const void* key);
    void AddOnPlayerScoreUpdated(const void* key, std::function<void(std::int32_t, std::int32_t)> listener);
    void RemoveOnPlayerScoreUpdated(const void* key);

    // Something the button, the card or an open view shows has changed (state, window, race).
    Engine::OwnedSignal<WaveRushHandler> onStateChanged;

private:
    using ScoreListener = std::pair<const void*, std::function<void(std::int32_t, std::int32_t)>>;

    WaveRushDataManager* Store() const;
    std::int32_t CurrentLevel() const;
    std::int32_t CalendarDayCount() const;
    bool IsInCoreGame() const;

    void ComputeWindow();
    void LoadData();
    void AnnounceEvent();
    bool CheckForNewActiveEvent();
    void JoinedEvent();
    void PlayEvent();
    void MarkRunning();
    void HandleExpiredRace();
    bool AreCountsShown() const;
    void OnEventEnd();
    void CompleteAllRace();
    void ResetEventData();
    void GiveReward();
    // Queues the popup (as the next to open when `next`); at its turn it is shown (unless `show`
    // is false: the intro of a join, which may go through tutorial 43 first), then `afterShow`.
    void QueuePopup(WaveRushPopup popup, bool next, std::function<void()> afterShow = nullptr, bool show = true);
    void OpenIntroOrTutorial();
    void ShowView(WaveRushPopup popup);
    void HideView(WaveRushPopup popup);
    void ShowEventButton();
    void HideEventButton();
    void StartTutorial43();
    static void Trigger(std::vector<ScoreListener>& listeners, std::int32_t current, std::int32_t total);
    Engine::Routine BotScoreUpdateRoutine();
    Engine::Routine RaceTimerRoutine();
    void Changed();

    WaveRushEventSavedData* state_ = nullptr;
    WaveRushEventSavedData unsavedState_;
    Engine::DateTime eventStartDate_;
    Engine::DateTime eventEndDate_;
    bool isEventRunningRightNow_ = false;
    bool isInit_ = false;
    bool isWinnerViewShowed_ = false;
    bool isEventButtonShown_ = false;
    // The data asset cannot run races: reported once, the event stays off.
    mutable bool unplayableReported_ = false;
    std::vector<ScoreListener> onBotScoreUpdated_;
    std::vector<ScoreListener> onPlayerScoreUpdated_;
    Engine::Coroutine botRoutine_;
    Engine::Coroutine raceTimer_;
    WaveRushAnalytics analytics_;
};

}  // namespace Orvyn::Feature::WaveRush
