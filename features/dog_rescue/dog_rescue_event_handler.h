#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "contracts/notifications/notification_sources.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/dog_rescue/dog_rescue_event_goal_data_so.h"
#include "features/dog_rescue/dog_rescue_event_progress_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::DogRescue {

class DogRescueDataManager;
class IDogRescueAnalyticsHandler;
class IDogRescueEventEndPopup;
class IDogRescueEventIcon;
class IDogRescueEventPlayPopup;
class IDogRescueEventProgressView;

// Runs dog rescue, a weekly story event: while the player is in it, every level, welcome-back
// and wave rush order served on the merge board pays a token item into the reward stack beside
// the board; a token item tapped twice flies its tokens to the board's bar, and the tokens fill a
// row of goals in order, each paying its rewards when claimed. Token items left after the event
// are converted into rewards at the next board start.
//
// Life: at load complete (Init) and at exactly the unlock level (OnLevelChange) it reads the
// weekly window (the kit's WeeklySchedule::DogRescue over the data asset's window, which
// DogRescueConfig replaced with the remote row), announces and starts the event, and queues the
// play popup; the first time (first record, tutorial 21 not done) the queue entry plays the
// story: the story picture (CoreGame::IPictureViews, the data asset's storyPictureId), the start
// conversation (the dialogue system, eventStartDialogs2), then tutorial 21. A one-second timer
// raises onTimerTick with the time left; at the window's end, or when the last goal is reached,
// the end flow claims the owed rewards, closes the record and presents the end (the end
// conversation in the first record, then the end popup, whose close calls ResetEvent).
//
// Its fan-out rows (load complete, level change, board start) are its own, registered in Awake;
// it hears served orders through ICoreLevelManager::onServed. The record is DogRescueDataManager
// ("DogRescueDataManager"), saved after every change. The views are reached through
// i_dog_rescue_event_views.h and hear the signals below; each is skipped when missing.
//
// What the scene places (scenes/main_scene_dog_rescue.cpp): DogRescueDataManager, this handler
// (dogRescueEventDataSO set from DogRescueEventDataSO::kAddress, pictureParent where story
// pictures go), DogRescueConfig (the same asset, default value
// assets/data/dog_rescue/DogRescueConfig.json), the token flight's CoreGameEventAnimationHandler,
// and the analytics sources (analytics/data/dog_rescue_event_sources.h).
class DogRescueEventHandler : public KestrunFramework::CustomBehaviour,
                              public CoreGame::IDogRescueEventHandler,
                              public CoreGame::IDogRescueEventWindow {
public:
    // The resource item id of its grants (and the order token's), and the reward popup's title.
    static constexpr const char* EVENT_NAME = "Dog Rescue";
    static constexpr const char* kResourceItemTypeCore = "Core";
    static constexpr const char* kResourceItemTypeLiveOps = "LiveOps";
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "DogRescue";
    // The id of the RewardTargetLocation the token flights aim at: the category id of the token
    // chain in the item catalogue (the bar's token icon carries it).
    static constexpr const char* kTokenTargetId = "DogToken";
    // What the deferred action waits for once the screen is free.
    static constexpr double kDeferredActionWaitSeconds = 0.1;
    // The owed end flow waits this long on the map screen before it runs.
    static constexpr double kOwedEndWaitSeconds = 1.0;

    // ---- Set by the scene builder ----
    Engine::Ref<DogRescueEventDataSO> dogRescueEventDataSO;
    // Where the story picture is made (the popup canvas); none: the story pictures' own parent.
    Engine::Ref<Engine::Transform> pictureParent;

    // Registers its fan-out rows and its served-order listener.
    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow (CoreGame::IDogRescueEventHandler) ----
    // Once at load complete: nothing while the window is switched off (no record is loaded).
    void Init(std::int32_t currentCoreLevel) override;
    // Stores the level; reaching exactly the unlock level during an open window starts the event.
    void OnLevelChange(std::int32_t level) override;
    // Each board start: the leftover conversion.
    void OnCoreGamePlayStart() override;
    bool IsEventStaredButNotEnded() const override;
    std::vector<Foundation::RewardData> OrderServeReward() const override;

    // ---- The order cards (CoreGame::IOrderExtraSource) ----
    // The token while the event is started and not ended and the board is played.
    std::optional<Foundation::RewardData> OrderExtraFor(const CoreGame::OrderData& order) const override;
    // Ended is told when the window's timer ends the event.
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override;
    void UnRegisterOnOrderExtraMoment(const void* key) override;

    // ---- The token items ----
    bool IsEventRunning() const override;
    void IncreaseRemainingProgress(std::int32_t tokens) override;
    // While the event runs: the pending tokens fill the goals from the one being filled
    // (currentLevel) on, several at once when they suffice; the bar animates and lights its Go
    // button when a goal was reached; reaching the last goal starts the end flow.
    void AddProgressToEventIfNeeded() override;

    // ---- The local notification (CoreGame::IDogRescueEventWindow) ----
    bool IsEventUnlocked() const override;
    std::int64_t GetEventStartTimeInSecond() const override;
    std::int64_t GetEventEndTimeInSecond() const override;

    // ---- Commands of the views ----
    // Claims every owed goal in one reward popup (queued next in the automatic popups); the
    // follow-up runs after the popup's claim, or at once when nothing is owed. The bar's tap and
    // Go button call it with showing the play popup as the follow-up.
    void ClaimRemainingReward(std::function<void()> followUp);
    // The end popup's close: after the window's end a new record (leftovers kept, one run more)
    // and Init again; before it (the last goal reached early) nothing.
    void ResetEvent();
    // The play popup as the automatic popups would open it (nothing without one).
    void ShowPlayPopup();

    // ---- Queries of the views ----
    // Switched on, now strictly inside the window.
    bool IsEventActive() const;
    // Started in this run and its end flow has not run.
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    // The timer ended the event during this run.
    bool IsEventEndInThisSession() const { return isEventEndInThisSession_; }
    bool IsCoreGamePlay() const;
    Engine::DateTime EventStartTime() const { return eventStartTime_; }
    Engine::DateTime EventEndTime() const { return eventEndTime_; }
    // The record's, the zero date-time without one.
    Engine::DateTime PlayerStartTime() const;
    // The time left as the timer tells it ("1d 3h", "59m 59s", "40s"; "0s" once passed).
    std::string GetEndTimeString() const;
    // The record in use; none while the event is switched off.
    const DogRescueEventProgressData* EventProgressData() const { return record_; }
    std::int32_t ActualProgress() const { return record_ ? record_->actualProgress : 0; }
    std::int32_t RemainToAddProgress() const { return record_ ? record_->remainToAddProgress : 0; }
    // The goal set in use; none while switched off or without data.
    const DogRescueEventGoalDataSO* CurrentDogRescueEventGoalDataSO() const { return goalSet_.get(); }
    std::int32_t GoalCount() const;
    // The goal being filled (at currentLevel; the last goal past the end).
    const DogRescueEventGoalData* GetCurrentEventGoalData() const;
    // Goals reached and not claimed: currentRewardIndex < currentLevel.
    bool IsRewardRemaining() const;
    // The bar's goal: the first goal not granted (currentRewardIndex; the last past the end).
    const DogRescueEventGoalData* ShownGoal() const;
    // The bar's value in ShownGoal: its goalCount while rewards are owed (shown full with Go),
    // else actualProgress.
    std::int32_t BarProgress() const;
    // The goal at the index (the last past the end); none without a goal set.
    const DogRescueEventGoalData* GoalAt(std::int32_t index) const;
    // The token balance in level-1 tokens (pending tokens plus every leftover token item's
    // 2^(level - 1)), read by the analytics snapshot.
    std::int32_t GetDogTokenT1Balance() const;
    // 1 for level 1 and below, 2^(L - 1) otherwise, L capped at 30.
    static std::int32_t GetT1ValueByLevel(std::int32_t level);
    const Foundation::EventActivateData& EventActivateData() const;

    // ---- Signals of the views ----
    // Every second while the timer runs, with GetEndTimeString (icon, play popup, bar); add a
    // listener with its owner (onTimerTick.Add(this, ...)) so it goes with the view.
    Engine::OwnedSignal<DogRescueEventHandler, const std::string&> onTimerTick;
    // The timer reached the window's end (order reward rows hide the token; OnDogRescueEventEnd).
    Engine::OwnedSignal<DogRescueEventHandler> onEventEnd;
    // After every change of the record that the views show (tokens moved, a goal reached or
    // claimed, a new record, the end).
    Engine::OwnedSignal<DogRescueEventHandler> onProgressChanged;
    // The event started in this run (the views show the icon and, on the board, the bar).
    Engine::OwnedSignal<DogRescueEventHandler> onEventShown;
    // The end step closed the record (the views hide the icon and the bar).
    Engine::OwnedSignal<DogRescueEventHandler> onEventHidden;

    // ---- Deferred action ----
    // Runs the action once no popup covers the screen (on the board: the back stack holds at
    // most one entry), after a further 0.1 s check. One at a time: Restart replaces it.
    void RestartDeferredAction(std::function<void()> action);
    void StopDeferredAction();
    bool IsDeferredActionWaiting() const { return deferredRunning_; }

    void SaveData();
    // The end flow (the timer's end, the last goal reached, an owed end at Init): claims what is
    // owed, then closes the record and presents the end. Runs once at a time.
    void EndEvent();

private:
    DogRescueDataManager* Store() const;
    IDogRescueAnalyticsHandler* Analytics() const;
    IDogRescueEventProgressView* Bar() const;
    IDogRescueEventPlayPopup* PlayPopup() const;
    IDogRescueEventEndPopup* EndPopup() const;
    IDogRescueEventIcon* Icon() const;
    std::int32_t GameLevel() const;
    static Engine::DateTime Now();

    void ListenToServedOrders();
    void OnServed(const CoreGame::ServeEvent& served);
    void LoadRecord();
    void NewRecord(DogRescueEventProgressData fresh);
    void SetDateTimeAccordingToData();
    void ChooseGoalSet();
    void EventAnnounced();
    void EventStart();
    void ShowEventUI();
    void StartTimer();
    void QueuePlayPopup(std::function<void()> action);
    void FirstTimeStory();
    void PlayStory();
    void ShowDialog(const std::string& conversationId, std::function<void()> followUp);
    void ActiveTutorial();
    void OnEndEvent();
    void EndStep();
    void EndPresentation();
    void IncreaseActualProgress();
    void GrantAndShow(std::vector<Foundation::RewardData> rewards, bool alreadyGranted);
    void ReplaceEventItem();
    void StopRoutines();
    void TellMoment(Moment moment);

    // What the time-left text shows of the span, as one number: days and hours, hours and
    // minutes, minutes and seconds, or seconds.
    static std::int64_t DisplayKeyOf(Engine::TimeSpan left);
    Engine::Routine TimerRoutine();
    Engine::Routine OwedEndRoutine();
    Engine::Routine DeferredRoutine(std::function<void()> action);

    DogRescueEventProgressData* record_ = nullptr;
    // Without a store the event still runs this session, saving nothing.
    DogRescueEventProgressData unsavedRecord_;
    Engine::Ref<DogRescueEventGoalDataSO> goalSet_;
    Engine::DateTime eventStartTime_;
    Engine::DateTime eventEndTime_;
    std::int32_t coreGameLevel_ = 1;
    bool isInitialised_ = false;
    bool isEventRunningRightNow_ = false;
    bool isEventEndInThisSession_ = false;
    // An end flow is between its start and its end step (a claim popup waits).
    bool endFlowRunning_ = false;
    bool timerRunning_ = false;
    std::int64_t tickKey_ = -1;
    std::string tickText_;
    bool deferredRunning_ = false;
    Engine::Coroutine timer_;
    Engine::Coroutine owedEnd_;
    Engine::Coroutine deferred_;
    bool servedListening_ = false;
    std::map<const void*, std::function<void(Moment)>> momentListeners_;
};

}  // namespace Orvyn::MetaGame::DogRescue
