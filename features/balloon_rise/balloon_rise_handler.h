#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "features/balloon_rise/balloon_rise_milestone_data_so.h"
#include "features/balloon_rise/balloon_rise_player_data.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::BalloonRise {

class BalloonRiseDataManager;
class IBalloonRiseEventButton;
class IBalloonRisePopup;
class IBalloonRiseProgressView;

// Runs balloon rise, a weekly event: while the player is in it, energy spent on the merge
// board's generators (the task bus's ItemSpawnByEnergy, one balloon per taskTotalProgress
// energy, the excess of a trigger dropped) spawns a balloon in the empty cell nearest the
// generator, or into the reward stack on a full board. A tapped balloon's points wait in the
// record until the event popup animates them up the milestone road and pays the milestones
// reached (GiveReward), in order. Every milestone paid, or the window over, ends the event;
// balloons left are converted into rewards once (the kit's LeftoverConversion) and the record
// gives way to the next window's when the popup hides after the window.
//
// Joining happens when the start popup has been shown (its show effect's end), again on the
// first start of each new calendar day and whenever points wait below the next milestone.
//
// Its fan-out rows (load complete, level change, board start and exit) are its own. The record
// (BalloonRiseDataManager, "BalloonRiseDataManager") is saved after every change, so a restart
// mid-window rebuilds the same state. The views are reached through i_balloon_rise_views.h
// (found in the scene library, a missing one skipped) and hear onStateChanged.
class BalloonRiseHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IBalloonRiseHandler {
public:
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "BalloonRise";
    // The resource item types and id of its grants, and the reward popup's title term.
    static constexpr const char* kResourceItemTypeFeature = "Feature";
    static constexpr const char* kResourceItemTypeLiveOps = "LiveOps";
    static constexpr const char* kResourceItemId = "Balloon Rise";
    static constexpr const char* kRewardTitle = "Balloon Flight";
    // The id of the RewardTargetLocation the balloons' token flights aim at: the balloons'
    // category id (the board widget's icon carries it).
    static constexpr const char* kTokenTargetId = "Balloon";

    // Set by the scene builder.
    Engine::Ref<BalloonRiseSO> balloonRiseSO;

    // Registers its fan-out rows.
    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow (CoreGame::IBalloonRiseHandler) ----
    // At load complete, at the unlock level and after a reset: the window, the milestone set,
    // the popup filled; then start, or the end popup of a joined window that is over.
    void Init() override;
    // Runs Init when the level is the window's unlock level.
    void OnLevelChange(std::int32_t level) override;
    // Each board start: the leftover conversion, then the balloon hook and the widget while the
    // player takes part (the widget hidden otherwise).
    void OnCoreGamePlayStart() override;
    // Each board exit: the balloon hook goes.
    void OnCoreGamePlayExit() override;
    // Balloons may be collected: available, inside the window and not ended.
    bool IsEventRunning() const override;
    // A tapped balloon's points, pending until the popup applies them; reaching the last
    // milestone's value queues the end popup.
    void OnCollectItem(std::int32_t value) override;

    // The balloon task's listener: energy counts toward the next balloon.
    void OnTaskUpdate(const Foundation::BaseTaskTriggerData& taskTriggerData);

    // ---- The popup's steps ----
    // Pays the rewards of the milestones the popup animated (merged by id), applies the pending
    // points and moves the last claimed level up to what they reach (capped at the last
    // milestone), sending one milestone event per level passed.
    void GiveReward(const std::vector<Foundation::RewardData>& rewards);
    // Applies the pending points without a payment.
    void UpdatePoint();
    // Ends the event once the window is over or every milestone is paid; nothing otherwise.
    void CheckForEndEvent();
    // After the window's end: the record dropped and the next window's made (Init). Before it
    // nothing: the saved end keeps the event quiet.
    void ResetEvent();
    void SaveData();

    // ---- Leftover conversion ----
    // The balloons of the id on the board, in the reward stack and in storage.
    std::int32_t GetTotalEventItemCount(const std::string& itemId) const;
    void RemoveItemFromData(const std::string& itemId) const;

    // ---- Queries ----
    // Set from the start of the event until its end.
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    // The popup's road was filled for the current window (Init) and not reset since: a popup
    // made later fills it as it is made.
    bool IsRoadSet() const { return roadSet_; }
    Engine::DateTime EventStartTime() const { return eventStartTime_; }
    Engine::DateTime EventEndTime() const { return eventEndTime_; }
    // The game clock.
    Engine::DateTime CurrentTime() const;
    // Switched on and at the unlock level.
    bool IsEventAvailable() const;
    // The milestone set of the current window; none before Init chose one.
    const BalloonRiseMilestoneDataSO* CurrentBalloonRiseMilestoneDataSO() const { return milestoneSet_.get(); }
    std::int32_t ProgressPoint() const { return record().progressPoint; }
    std::int32_t RemainingPointToAdd() const { return record().remainingPointToAdd; }
    std::int32_t LastClaimedMilestoneID() const { return record().lastClaimedMilestoneLevel; }
    bool IsUserParticipant() const { return record().isPlayerParticipated; }
    bool IsEventEnd() const { return record().isEventEnd; }
    std::int32_t TaskPoint() const { return record().TaskPoint; }
    // The last claimed level reaches the set's last milestone (false without a set).
    bool IsAllMileStoneClaimed() const;
    const BalloonRisePlayerData& PlayerData() const { return record(); }
    const Foundation::EventActivateData& EventActivateData() const;

    // Raised after every change of the record the views show (points, a payment, joining, the
    // end, a new window).
    Engine::OwnedSignal<BalloonRiseHandler> onStateChanged;

private:
    BalloonRiseDataManager* Store() const;
    IBalloonRisePopup* Popup() const;
    // The popup if it is made (the scene's views make it when first looked up), for the calls
    // that only bring a made one up to date.
    IBalloonRisePopup* PopupIfMade() const;
    IBalloonRiseProgressView* Widget() const;
    IBalloonRiseEventButton* Button() const;
    BalloonRisePlayerData& record() { return *record_; }
    const BalloonRisePlayerData& record() const { return *record_; }
    std::int32_t CoreLevel() const;
    bool IsInCoreGame() const;

    void LoadData();
    void NewRecord();
    void SetDateTimeAccordingToData();
    void ChooseMilestoneSet();
    void StartEvent();
    void Join();
    void EndEvent();
    void ReplaceEventItem();
    void ListenToTask();
    void StopListeningToTask();
    void QueuePopup(bool endState);
    void SpawnBalloon(const Foundation::SpawnItemByEnergyTriggerData& trigger);
    void RefreshWidget();
    void Changed();

    BalloonRisePlayerData* record_ = &unsavedRecord_;
    // Without a store the event still runs this session, saving nothing.
    BalloonRisePlayerData unsavedRecord_;
    Engine::Ref<BalloonRiseMilestoneDataSO> milestoneSet_;
    Engine::DateTime eventStartTime_ = Engine::DateTime::MinValue();
    Engine::DateTime eventEndTime_ = Engine::DateTime::MinValue();
    bool isEventRunningRightNow_ = false;
    bool roadSet_ = false;
    bool taskListening_ = false;
    Foundation::TaskID listenedTask_ = Foundation::TaskID::None;
    Foundation::TaskEngine::Token taskToken_{};
};

}  // namespace Orvyn::Events::BalloonRise
