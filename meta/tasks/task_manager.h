#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/area_manager_seams.h"
#include "meta/areas/area_seams.h"
#include "meta/tasks/task_area_data.h"
#include "meta/tasks/task_player_data.h"
#include "meta/tasks/task_system_interfaces.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"
#include "persistence/rewards/reward_data.h"

namespace Orvyn::MetaGame::TaskSystem {

// Runs the to-do list of the area the player restores: a task is paid in "Leaf", plays its
// dialogue before, places its decor item, plays its dialogue after; when its row leaves the
// list its follow-ups join and its rewards are paid; chests are paid at the area's
// milestones, and the chest at 100 % completes the area. Its record (AreaPlayerData: the
// current area's entries and counters) is the data manager kId, saved and mirrored to the
// cloud as one compact JSON object.
//
// Rewards and the record are saved together: a grant is first written into the record with
// the change that pays it (the row gone, the chest claimed), as "owedRewards", and the record
// reaches the disk before the reward store is credited; only once the store is on the disk are
// the owed rewards dropped from the record. A start that finds owed rewards in the record (the
// game ended between the two) pays them when the area loads. So an end at any moment loses no
// reward; one between the store's write and the record's may pay a grant twice.
//
// A task is paid when the player confirms its decor, through CompleteTask, the one entry
// point (its row only checks the balance and plays the payment flight; the decor calls it
// through ConfirmDecor): the cost, the task's entry and the decor in the area record change
// together and are saved in one fixed order, the reward store, this record, then the area
// record, whichever kind of decor the task places (an item with options has set the chosen
// option first). A game ended before the confirmation finds the task open and the cost
// unspent. This record is the receipt a start reads: a COMPLETED entry whose decor the area
// record lacks (the game ended between the two writes) gets its decor recorded and shown
// placed then, and nothing is paid again.
class TaskManager : public KestrunFramework::CustomBehaviour,
                    public Persistence::ICloudSyncDataManager,
                    public Persistence::ILegacyDataMigration,
                    public ITaskFlow,
                    public IDecorTaskManager,
                    public IAreaTaskManager,
                    public CoreGame::ITaskManager {
public:
    static constexpr const char* kId = "TaskManager";
    static constexpr const char* kDefaultData =
        R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
        R"("lastRewardClaimedPercentage":0})";
    // The record key of rewards granted and not yet known to be on the disk of the reward store.
    static constexpr const char* kOwedRewardsKey = "owedRewards";

    // Set in the editor: the record a new player starts with, and the chest table.
    std::string _defaultData = kDefaultData;
    Engine::Ref<Persistence::ChestDataSO> _chestDataSO;

    TaskManager() { id = KestrunFramework::ComponentId(kId); }

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override;
    // The empty text gives _defaultData; an unreadable one gives it too, and false.
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    // Raised after every save of the record, so views of the tasks' progress follow it.
    Engine::OwnedSignal<TaskManager> onRecordSaved;
    std::string GetCloudSyncData() override { return GetSaveData(); }
    // An unreadable text leaves the record as it was, and false.
    bool SetCloudSyncData(const std::string& cloudSyncData) override { return ApplyCloudSyncData(cloudSyncData); }
    bool ApplyCloudSyncData(const std::string& cloudSyncData);
    void SetLegacySyncData(const std::string& legacySyncData) override { ApplyCloudSyncData(legacySyncData); }
    void SetLegacyNotSyncData(const std::string&) override {}

    // ---- The area ----
    // The loaded area's tasks: the record is checked against them (one of another area is
    // rebuilt, an entry naming no task dropped), owed rewards are paid, the to-do popup built.
    void InitData(const Orvyn::TaskSystem::TaskAreaData& areaData);
    void InitData(const AreaTemplateSO& areaTemplate) override;
    void UnlockNewArea(const Orvyn::TaskSystem::TaskAreaData& areaData);
    void UnlockNewArea(const AreaTemplateSO& areaTemplate) override;
    void StartNewArea(const Orvyn::TaskSystem::TaskAreaData& areaData);
    void SetAreaData(const Orvyn::TaskSystem::TaskAreaData& areaData);
    const Orvyn::TaskSystem::TaskAreaData* CurrentTaskAreaData() const override;

    // ---- Performing a task ----
    TaskPayment CompleteTask(const Orvyn::TaskSystem::BaseTaskData& task) override;
    void StartTask(const Orvyn::TaskSystem::BaseTaskData& task) override;
    // CompleteTask of the current task; nothing without one (a decor placed by the developer
    // button) or for another task's decor.
    void ConfirmDecor(const std::string& taskId) override;
    void UpdateCompleteTaskUI() override;
    void SetNextTask(const Orvyn::TaskSystem::BaseTaskData& task) override;
    // The entry goes and the task's rewards are paid (with the counters told), saved together.
    void DeleteTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData& task) override;
    void CheckForChestReward();
    void OnOpenTodoTaskViewOpen() override;

    // ---- The record ----
    void ChangeTaskState(const std::string& taskId, TaskState state) override;
    void AddTaskPlayerData(const std::string& taskId, TaskState state);
    void SetNextTaskPlayerData(const Orvyn::TaskSystem::BaseTaskData& task);
    const AreaPlayerData& PlayerData();
    std::vector<TaskViewData> GetTaskViewDatas();
    const std::vector<Foundation::RewardPlayerData>& OwedRewards() const { return owedRewards_; }
    // The task being performed; none between UpdateCompleteTaskUI and the next StartTask.
    const Orvyn::TaskSystem::BaseTaskData* CurrentTask() const { return _currentTaskData; }

    // ---- Queries ----
    std::int32_t GetCompletedTaskPercentage() const override;
    std::int32_t LastRewardClaimedPercentage() const override;
    bool IsAllTaskComplete() const;
    bool IsItLastArea(const std::string& areaId) const;
    bool IsAllAreaCompleted() const;
    bool IsEnoughLeafForTask() const override;
    int GetCurrentConversationIndex() const override;
    // The to-do record as it stands.
    const AreaPlayerData& TaskRecord() const { return Record(); }

private:
    AreaPlayerData& Record();
    const AreaPlayerData& Record() const { return const_cast<TaskManager*>(this)->Record(); }
    // False when the text is no JSON object; the record and the owed rewards are then
    // untouched. `savedFile`: the repairs name the saved file (and keep a copy of it).
    bool ReadRecord(const std::string& text, bool savedFile);
    void ApplyDefaultData();
    // A record of another area, or entries naming no task of the loaded one, made to agree.
    void RepairRecordForArea();
    // A COMPLETED entry whose decor the area lacks: recorded there now (see the class comment).
    void RecordMissingDecor();
    void StartTaskAfterDialogue(std::string taskId);
    void OnTaskCompleteAfterDialogue();
    void OnChestClaimed(Persistence::GiftBoxType chestType, std::vector<Foundation::RewardData> rewards);
    void OnChestClaimAnimationCompleted();
    // Writes the grant into the record with the change already made, then credits the store
    // (see the class comment). `canUIUpdate` tells the counters; `itemId` names the source in
    // the resource events.
    void GrantWithRecord(const std::vector<Foundation::RewardData>& rewards, bool canUIUpdate, const char* itemId);
    void PayOwedRewards();
    ITodoTaskList* TodoPopup() const;
    std::string AreaId() const;

    std::optional<AreaPlayerData> _gameplayerData;
    std::vector<Foundation::RewardPlayerData> owedRewards_;
    // The saved file's record lost an entry that did not read: with no open task left, the
    // area's list is rebuilt from its decor.
    bool lostEntries_ = false;
    std::optional<Orvyn::TaskSystem::TaskAreaData> currentTaskAreaData_;
    const Orvyn::TaskSystem::BaseTaskData* _currentTaskData = nullptr;
};

}  // namespace Orvyn::MetaGame::TaskSystem
