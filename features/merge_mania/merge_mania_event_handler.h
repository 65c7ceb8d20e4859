#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/weekly_event_services.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/merge_mania/event_goal_data_so.h"
#include "features/merge_mania/event_runtime_validator.h"
#include "features/merge_mania/merge_mania_analytics.h"
#include "features/merge_mania/merge_mania_event_data_so.h"
#include "features/merge_mania/merge_mania_event_progress_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/day_range_condition.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::MetaGame::MergeMania {

class IMergeManiaEventBar;
class MergeManiaDataManager;

// Runs merge mania, a weekly event: while its window runs, every merge on the main board earns
// 2 points, which wait in the record as a remainder until the player is on the map screen; there
// the bar moves them into a row of consecutive goals, each paying its reward, and the window
// closes with an end popup.
//
// At load complete (OnSystemLoaded) and at the unlock level it decides whether the player takes
// part in the current window (the schedule of MergeManiaConfig, the window of
// EventRuntimeValidator) and enters the player through the map screen, queueing the play view
// with tutorial 22 the first time. The record (MergeManiaDataManager, "MergeManiaDataManager")
// is saved after every change; a record replaced by the next window hands the goals it reached
// and did not grant to the player then, from its own goal list, before the new record is
// written, so they are paid once whether or not the new window runs and whatever ends the game.
//
// Its fan-out rows (load complete, level change, every load of the map screen) are its own,
// registered where it wakes; it hears merges through the task bus's Merge, which the board
// raises from BoardManager::onMerged. The views (bar, play view, end view) are reached through
// the interfaces of this folder and made by IMergeManiaViews; a missing view is skipped.
class MergeManiaEventHandler : public KestrunFramework::CustomBehaviour,
                               public CoreGame::IMergeManiaEventHandler,
                               public CoreGame::IMergeManiaProgress {
public:
    // The asset address of the event's data (the load contract's SystemAddress).
    static constexpr const char* ASSET_KEY = "MergeManiaEventDataSO";
    // The resource item id of its grants, and the reward popup's title.
    static constexpr const char* EVENT_NAME = "Merge Mania";
    static constexpr const char* kResourceItemType = "LiveOps";
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "MergeMania";
    static constexpr std::int32_t kLoadPriority = 1;
    // What one merge earns.
    static constexpr std::int32_t kPointsPerMerge = 2;
    // The wait before the points move into the bar.
    static constexpr double kWaitSeconds = 0.1;

    // Set by the scene builder; the game manager hands it back in at load.
    Engine::Ref<MergeManiaEventDataSO> mergeManiaEventDataSO;

    // Registers its fan-out rows and its merge listener.
    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow ----
    // At load complete, with its own data asset.
    void OnSystemLoaded() override;
    void OnSystemLoaded(Engine::Ref<MergeManiaEventDataSO> asset);
    // Reaching exactly the unlock level during a running window enters the player.
    void OnLevelChange(std::int32_t level) override;
    // Moves the pending points into the bar once no tutorial runs (after 0.1 s). One wait runs
    // at a time: a second call replaces the first, and only the latest action runs. Called at
    // every load of the map screen (with the animation) and by the bar at the end of each fill.
    void WaitAndAddProgress(bool isTokenCollectAnimation, std::function<void()> onDone) override;
    // Points of a merge (the merged cell's position, MergeItem, 2); dropped unless the event runs,
    // the player has entered it and the kind is the asset's. Raises MergeManiaProgression (17) with
    // the points added.
    void IncreaseRemainingProgress(const Engine::Vector3& toastPosition, CoreGame::EventGoalType goalType,
                                   std::int32_t value) override;
    // Lowers the remainder (developer tools); never below 0.
    void DecreaseRemainingProress(std::int32_t value);
    // The map screen has loaded: the bar takes the pending points when nothing else moves them.
    void OnMetaLoaded();
    void StopWaitRoutine();
    void RestartWaitRoutine(std::function<void()> endAction);

    // ---- The views ----
    // Queues the end popup once the window has ended (or every goal is reached) and nothing is
    // left to collect; at most once per initialisation.
    void CheckForEventEnd();
    // Grants the reached goals not granted yet (recorded and paid at once), then shows them in
    // one reward popup queued next.
    void ClaimReward();
    // The end popup's close: after the end time a new record and a new reading of the schedule;
    // before it (every goal reached early) nothing.
    void ResetEvent();
    // The goal being filled; none past the last goal or without a goal list.
    const EventGoalData* GetCurrentEventGoalData() const;
    // The last goal's reward (the play view's final reward); none without goals.
    std::optional<Foundation::RewardData> GetLastRewardData() const;

    // ---- Queries ----
    // Set when the event starts in this run, cleared when the end popup is queued.
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    // The record in use; none before the first load.
    const MergeManiaEventProgressData* EventProgressData() const;
    Engine::DateTime EventStartTime() const { return eventStartTime_; }
    Engine::DateTime EventEndTime() const { return eventEndTime_; }
    // The event point's sprite; none when the asset names none that loads.
    Engine::Ref<Engine::Sprite> GoalSprite() const;
    // The goal list in use; none before the player entered the event.
    const EventGoalDataSO* CurrentEventGoalDataSO() const { return currentEventGoalDataSO_.get(); }
    // The schedule as last read from the configuration.
    const Foundation::EventActivateData& EventActivateData() const { return eventActivateData_; }
    // EventStartTime < now <= EventEndTime (game clock).
    bool IsValidTimeWindow() const;
    bool IsEventEndTimePassed() const;
    bool HasSufficientLevel() const;
    // Switched on, inside the window, at the unlock level, and not every goal reached.
    bool IsEventRunning() const;
    // A saved record of a window that is started and not ended, or holds pending points or owed
    // rewards.
    bool HasPendingEventData() const;

    // ---- The load contract ----
    std::string SystemAddress() const { return ASSET_KEY; }
    std::int32_t LoadPriority() const { return kLoadPriority; }
    bool IsLoaded() const { return isLoaded_; }
    bool CanLoadSystem();
    bool CanUnloadSystem() const;
    void OnSystemUnload();
    void TryUnloadSystem() {}

    void SaveData();

    // Raised after every change of the record that the views show (points moved into the bar, a
    // goal reached or granted, a new record); the bar and an open play view refresh from it.
    Engine::OwnedSignal<MergeManiaEventHandler> onProgressChanged;

private:
    MergeManiaDataManager* Store() const;
    IMergeManiaEventBar* Bar() const;
    std::int32_t CurrentLevel() const;
    bool IsAnyTutorialActive() const;
    static Engine::DateTime Now();

    void ListenToMerges();
    void OnMerged(const Foundation::BaseTaskTriggerData& data);
    void ReadSchedule();
    void Initialize();
    void LoadEventData();
    // Replaces the record by a new one of that start, saved.
    void NewRecord(Engine::DateTime start);
    void UpdateDateTimeData();
    void StartEvent();
    // The entry, on the map screen: start reported, the record started, the play view queued
    // with tutorial 22 the first time.
    void EnterEvent();
    void SetUpAndShowBar();
    void HideBar();
    void AddProgressToEventIfNeeded(bool isTokenCollectAnimation);
    void IncreaseActualProgress(std::int32_t value);
    Engine::Ref<EventGoalDataSO> GoalListOf(const std::optional<std::string>& dataId) const;
    Engine::Ref<EventGoalDataSO> ChosenGoalList() const;
    // Pays the rewards of the goals from .. to - 1 of the list (not past its last goal), merged by
    // reward id, at once; what was paid.
    std::vector<Foundation::RewardData> GrantGoals(const EventGoalDataSO& list, std::int32_t from, std::int32_t to);
    // A record replaced with goals reached and not granted: those rewards now, from its own list.
    void GrantReplacedRecordRewards(const MergeManiaEventProgressData& old);
    // Shows rewards already paid in the common reward popup, queued next (nothing without one).
    void ShowRewardPopup(std::vector<Foundation::RewardData> rewards);
    Engine::Routine WaitRoutine(std::function<void()> endAction);
    void StartWaitRoutine(std::function<void()> endAction);

    Foundation::EventActivateData eventActivateData_;
    // The record of the store (or, without one, unsavedRecord_).
    MergeManiaEventProgressData* record_ = nullptr;
    MergeManiaEventProgressData unsavedRecord_;
    Engine::Ref<EventGoalDataSO> currentEventGoalDataSO_;
    Engine::DateTime eventStartTime_;
    Engine::DateTime eventEndTime_;
    bool isEventRunningRightNow_ = false;
    // The end popup has been queued since the last initialisation.
    bool isEventEndTemp_ = false;
    bool isLoaded_ = false;
    bool waitRoutineRunning_ = false;
    Engine::Coroutine waitRoutine_;
    bool mergeListening_ = false;
    Engine::Signal<const Foundation::BaseTaskTriggerData&>::Token mergeToken_{};
    EventRuntimeValidator validator_;
    std::optional<Foundation::DayRangeCondition> dayCondition_;
    MergeManiaAnalytics analytics_;
};

}  // namespace Orvyn::MetaGame::MergeMania
