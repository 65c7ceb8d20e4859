#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "features/daily_tasks/daily_task_player_data.h"
#include "foundation/tasks/task.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DailyTask {

class DailyTaskManager;

// One running task of the day: a task (a recurring one for ReccuringTask) over the record's
// own task object, so what it counts is what is saved.
struct DailyTaskSingleVirtualTask {
    std::unique_ptr<Foundation::Task> task;
    Foundation::RewardData starReward;
    Foundation::RewardData superPassStarReward;
    DailyTaskType dailyTaskType = DailyTaskType::NormalTask;
    std::int32_t recurringTaskCount = 0;

    Foundation::TaskPlayerData& Data() const { return *task->taskPlayerData; }
    const Foundation::RewardData& StarReward(bool premiumPassOwned) const {
        return premiumPassOwned ? superPassStarReward : starReward;
    }
};

// The day's set as it runs, built over the record the manager owns (the record must outlive
// the set). It listens on the task bus through its tasks and tells its listeners; the manager
// saves on onDataChanged. A set lives at one address; ResetData stops every task.
class DailyTaskVirtualSet : public Engine::Object {
public:
    // `premiumPassOwned` answers whether the daily-task premium pass is owned, at each use.
    DailyTaskVirtualSet(DailyTaskSystemPlayerData& record, std::function<bool()> premiumPassOwned,
                        Foundation::TaskEngine* engine = nullptr);
    ~DailyTaskVirtualSet() override;
    DailyTaskVirtualSet(const DailyTaskVirtualSet&) = delete;
    DailyTaskVirtualSet& operator=(const DailyTaskVirtualSet&) = delete;

    std::vector<DailyTaskSingleVirtualTask> virtualSingletask;
    DailyTaskSystemPlayerData& dailyTaskSystemPlayerData;

    Engine::OwnedSignal<DailyTaskVirtualSet> onDataChanged;
    Engine::OwnedSignal<DailyTaskVirtualSet, const DailyTaskSingleVirtualTask&> onTaskComplete;
    Engine::OwnedSignal<DailyTaskVirtualSet> onSetComplete;
    Engine::OwnedSignal<DailyTaskVirtualSet> onAllTaskRewardClaimed;
    Engine::OwnedSignal<DailyTaskVirtualSet> onTaskStateChanged;
    Engine::OwnedSignal<DailyTaskVirtualSet> onTaskUpdate;
    Engine::OwnedSignal<DailyTaskVirtualSet, Foundation::TaskID, std::int32_t, std::int32_t> updateTaskProgress;

    std::int32_t GetCompletedTaskCount() const;
    std::int32_t GetTotalTaskCount() const { return static_cast<std::int32_t>(virtualSingletask.size()); }
    std::int32_t GetUnClaimedRewardCount() const;
    // Every task claimed or waiting for its claim (true for an empty set).
    bool IsAllTaskComplete() const;
    // False only when every task is complete and the grand reward is paid.
    bool IsNeedToShow() const;
    // At least one claim, and the claims have reached grandRewardCollectCount.
    bool IsRequiresRewardClaimed() const;
    // What the day-end payout pays, in set order, "None" rewards left in: each unclaimed task
    // claimable now (a premium one only with the premium pass) pays its reward once and its
    // star reward; the grand rewards follow when every task is complete and they are unpaid.
    std::vector<Foundation::RewardData> GetUnClaimedRewards() const;
    // What a claim of the task pays now, "None" rewards dropped: reward and star reward, times
    // the whole totals in its progress for a recurring task.
    std::vector<Foundation::RewardData> GetClaimRewards(const DailyTaskSingleVirtualTask& task) const;
    // Marks the grand reward paid and tells onDataChanged.
    void Claim();
    // Every task stops listening on the bus.
    void ResetData();
    bool IsPremiumPassOwned() const { return premiumPassOwned_ && premiumPassOwned_(); }

private:
    void OnTaskCompleted(std::size_t index);
    void OnTaskRewardClaimed();

    std::function<bool()> premiumPassOwned_;
};

}  // namespace Orvyn::Feature::DailyTask
