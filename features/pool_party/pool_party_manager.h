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
#include "features/pool_party/pool_party_analytics.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_race_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::PoolParty {

class PoolPartyDataManager;
enum class PoolPartyPopup;

// The race snapshot the SDK's periodic report sends (order number, "Start" or "End", minutes
// given, minutes taken or -1). The scene's analytics part answers it; the feature sits below
// the analytics and cannot reach its record itself.
class IPoolPartySnapshotSink {
public:
    virtual ~IPoolPartySnapshotSink() = default;
    virtual void SetPoolPartyDataNsecEvent(std::int32_t orderNumber, const std::string& status, double minutesGiven,
                                           double minutesTaken) = 0;
    virtual void ResetPoolPartyDataNsecEvent() = 0;
};

// Runs pool party, a repeating event: within each window (durationHours long, one every
// durationHours + eventGapHours from the player's first eligible start) the player may join a
// race of 100 players over seven milestones. Each milestone is one timed order of the
// PoolPartyGirl on the merge board (PoolPartyOrderHandler); serving it in time advances the
// player, letting the time run out ends the race, and after the seventh the players left share
// the energy prize. The field of remaining players is drawn when the player joins.
//
// The record (PoolPartyDataManager, "PoolPartyDataManager") is saved after every change; the
// manager is its only writer. Its popups (announcement, intro) wait until the player has spent
// autoTriggerdaySpendEnergy energy since the start. It registers its own fan-out rows (load
// complete and level change); the map button, the board icon, the race screen and the popups
// read its queries and hear its signals, and it reaches them through IPoolPartyViews.
//
// A data asset without bot profile ids or bot frames cannot draw a race: the event stays off
// with one error line at the start.
class PoolPartyManager : public KestrunFramework::CustomBehaviour, public CoreGame::IPoolPartyManager {
public:
    static constexpr std::int32_t MAX_MILESTONE_COUNT = 7;
    static constexpr std::int32_t MAX_PLAYER_COUNT = 100;
    static constexpr std::size_t kStartBotCount = 17;
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "PoolParty";
    // The resource item of its grants.
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Pool Party";
    static constexpr const char* kOrderIdPrefix = "POOL_PARTY_ORDER_";
    static constexpr const char* kOrderReward = "Leaf";
    // What dismissing a failed race counts as spent, so the intro returns at once for a low
    // threshold.
    static constexpr std::int32_t kEnergyAfterFailedRace = 10;

    // Set by the scene builder.
    Engine::Ref<PoolPartyDataSO> poolPartyDataSO;
    // Draws of the field, the bots and the orders; the engine's source when unset (tests script it).
    Engine::RandomSource* random = nullptr;

    void Awake() override;
    void OnDisable() override;

    // ---- The game flow ----
    // The start-up and every re-evaluation of the event (load complete, the countdown's end,
    // after a failed race, after the end view).
    void Init() override;
    // Every core level change: Init while no record is loaded yet (the unlock level may just
    // have been reached).
    void OnLevelComplete(std::int32_t level) override;

    // ---- Queries ----
    bool IsEventUnlockedAndEnabled() const;
    // Inside the record's window (or, without one, the computed window), both ends included.
    bool IsEventRunning() const;
    // The record's window has ended.
    bool IsEventExpired() const;
    // The running-event flag of the SDK's tracking.
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    // The current or next window computed from the record's origin.
    Engine::DateTime EventStartTime() const { return eventStartTime_; }
    Engine::DateTime EventEndTime() const { return eventEndTime_; }
    Engine::DateTime AnnouncementTime() const;
    // AnnouncementTime < now < EventStartTime.
    bool CanAnnouncement() const;
    bool IsRaceStarted() const;
    bool IsRaceCompleted() const;
    // Null without a race.
    const MilestoneData* GetCurrentMilestoneData() const;
    // The current milestone's end has passed (false without a race).
    bool IsCurrentOrderTimedOut() const;
    // Running, a race that is neither completed nor timed out.
    bool CanShowOrder() const;
    bool CanShowCoreIcon() const;
    double GetCurrentOrderTimeInMinutes() const;
    std::int32_t GetOrderTimeInMinutes(std::int32_t milestoneIndex) const;
    // 1 while an order can be shown and fewer than seven are served, else 0 (the SDK's reports).
    std::int32_t GetRemainingOrderCount() const;
    // No race, a completed one, or a timed-out order: the SDK may drop the sent race snapshot.
    bool CanResetNSecEventData() const;
    // The map button is shown (announcement hours, a running window, a race in progress).
    bool IsMapButtonShown() const { return isMapButtonShown_; }

    // ---- What the views draw ----
    // Null before the first Init.
    const PoolPartySavedData* SavedData() const;
    // Null without a race.
    const PoolPartyRaceData* RaceData() const;
    const PoolPartyDataSO* DataSO() const { return poolPartyDataSO.get(); }
    // The player's tube: the milestones served (0 to 7); 0 without a race.
    std::int32_t PlayerMilestoneIndex() const;
    // Players in the race on the tube of the milestone index (clamped to 0..7): 100 before the
    // first milestone, the winners at the finish; 100 without a race.
    std::int32_t PlayersRemainingAt(std::int32_t milestoneIndex) const;
    // Players in the race on the player's tube.
    std::int32_t PlayersRemaining() const { return PlayersRemainingAt(PlayerMilestoneIndex()); }
    // The last entry of the field: the players sharing the prize (0 without a race).
    std::int32_t WinnerCount() const;
    std::int32_t GrandPrize() const;
    // The grand prize divided among the winners (0 without winners): what the finish pays.
    std::int32_t PlayerRewardAmount() const;
    // The bots shown on the player's tube; empty without a race.
    const std::vector<BotData>& ShownBots() const;
    // The game clock's now.
    static Engine::DateTime CustomTime();

    // ---- The energy threshold of the automatic popups ----
    std::int32_t EnergySpentOnSession() const { return energySpendOnSession_; }
    bool IsEnergyThresholdReached() const;
    // Popups are waiting for the threshold.
    bool HasWaitingPopups() const { return !autoPopUpIntroView_.empty(); }
    // Runs the action at once when the threshold is reached, else keeps it until it is.
    void RegisterOnAutoPopUpIntroView(std::function<void()> action);
    // Drops the waiting popups (the player opened the intro or announcement by hand).
    void ClearOnAutoPopUpIntroViewAction();
    // An "Energy" value change: a fall adds to the spent counter.
    void OnEnergyChange(std::int32_t oldValue, std::int32_t newValue);

    // ---- Commands of the views ----
    // The player joins (the gathering view's continue): the race is drawn and its first order made.
    void StartEvent();
    // The milestone order was served (its handler, inside the serve).
    void OnPlayerOrderCompleted();
    // The served order has left the board: the race screen (queued) or the icon, then the next order.
    void OnPlayerOrderServeAnimationComplete();
    // Shrinks the shown bots from the previous milestone's field to the current one's.
    void RemoveBotDataFromList(std::int32_t currentIndex, std::int32_t previousIndex);
    // The race screen shows a time-up: the bots shrink as if the milestone had passed without
    // the player. Nothing for a completed race (there is no further milestone).
    void OnTimeUpShown();
    // The failure panel's continue: unless the window expired, the counter at 10, the race
    // dropped and the event evaluated again, so the player may join again.
    void OnFailedRaceDismissed();
    // The end view has hidden: the button goes, the event ends and the next window is evaluated.
    void OnEndViewHidden();
    void EndRace();
    void EndEvent();
    void RestartRace();
    void OnEventTimeExpired();
    // Counts down to EventStartTime (the map button while the event does not run), then Init.
    void StartEventCountdownCO();
    void SaveData();

    // ---- Signals ----
    // Something the button, the icon or an open view shows has changed (state, window, race).
    Engine::OwnedSignal<PoolPartyManager> onStateChanged;
    // A milestone order was served: the race as it was before (the race screen animates from it).
    Engine::OwnedSignal<PoolPartyManager, const PoolPartyRaceData&> onOrderCompleted;
    // The race advanced past a served order (index and field updated, next order drawn).
    Engine::OwnedSignal<PoolPartyManager> onRaceAdvanced;
    // The seventh order was served and the prize (the amount) paid.
    Engine::OwnedSignal<PoolPartyManager, std::int32_t> onRaceCompleted;
    // The current milestone's order ran out of time on the board.
    Engine::OwnedSignal<PoolPartyManager> onOrderTimedOut;
    // The window ended (EndEvent).
    Engine::OwnedSignal<PoolPartyManager> onEventEnded;
    // The race screen is to rebuild on its next showing.
    Engine::OwnedSignal<PoolPartyManager> onRaceScreenReset;

    // Told by the order handler when the board's order timed out.
    void OnOrderTimeUp();

private:
    PoolPartyDataManager* Store() const;
    Engine::RandomSource& Random() const;
    std::int32_t CurrentLevel() const;
    std::int32_t CalendarDayCount() const;
    bool IsInCoreGame() const;
    bool IsPayingUser() const;
    static Engine::DateTime Now();
    static Engine::DateTime DeviceNow();

    void ListenToEnergy();
    void LoadData();
    void AnnounceEvent();
    void CheckForStartRace();
    void SetupForJoinedEvent();
    void LoadRaceData();
    MilestoneData GetMilestoneData(std::int32_t milestoneIndex, bool isPayingUser);
    std::vector<std::int32_t> GetPlayerRemainingForAllMilestone(bool isPayingUser);
    std::vector<KestrunFramework::ComponentId> GetItemIds(const OrderTierData& tiers);
    std::string GetItemIdForTier(std::int32_t tier);
    void GiveReward();
    void OnRaceCompleted();
    void QueuePopup(PoolPartyPopup popup, std::function<void()> afterShow = nullptr);
    void AddIntroViewToAutoPopupList();
    void AddAnnouncementViewToAutoPopupList();
    Engine::Routine EventCountdownCO(Engine::DateTime endTime);
    void ShowMapButton();
    void HideMapButton();
    void InitializeOrderOnBoard();
    void SetSnapshot(std::int32_t orderNumber, const std::string& status, double minutesGiven, double minutesTaken);
    void ResetSnapshot();
    void Changed();

    PoolPartySavedData* record_ = nullptr;
    PoolPartySavedData unsavedRecord_;
    Engine::DateTime eventStartTime_;
    Engine::DateTime eventEndTime_;
    bool isEventRunningRightNow_ = false;
    bool isMapButtonShown_ = false;
    // The data asset could not draw races: reported once, the event stays off.
    mutable bool botsMissingReported_ = false;
    std::vector<std::function<void()>> autoPopUpIntroView_;
    std::int32_t energySpendOnSession_ = 0;
    bool energyListening_ = false;
    Engine::SignalKey energyKey_{};
    Engine::Coroutine countdown_;
    PoolPartyAnalytics analytics_;
};

}  // namespace Orvyn::Feature::PoolParty
