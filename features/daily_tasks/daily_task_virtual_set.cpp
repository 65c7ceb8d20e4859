/*
 * Turns a stored daily task record into live task objects, one for each entry and in the same
 * order, and answers questions about counts and rewards from their state. The tasks work on the
 * record's own data, so the record and the set show the same progress. Task callbacks pass through
 * the set, which forwards them as its own events and adds two of its own, for a completed set and
 * for enough claimed tasks.
 */
#include "features/daily_tasks/daily_task_virtual_set.h"

#include <utility>

#include "foundation/tasks/recurring_task.h"

namespace Orvyn::Feature::DailyTask {

namespace {

using Foundation::RewardData;
using Foundation::TaskState;

// Judges by the id alone, so a reward with a quantity of 0 still counts as payable.
bool IsPayable(const RewardData& reward) {
    return !reward.rewardId.stringId.empty() && reward.rewardId.stringId != "None";
}

}  // namespace

// The record must outlive the set, and its entry list must not grow or shrink meanwhile, since the
// tasks point into its elements. The callbacks capture this, so the set has to stay at one
// address.
DailyTaskVirtualSet::DailyTaskVirtualSet(DailyTaskSystemPlayerData& record, std::function<bool()> premiumPassOwned,
                                         Foundation::TaskEngine* engine)
    : dailyTaskSystemPlayerData(record), premiumPassOwned_(std::move(premiumPassOwned)) {
    virtualSingletask.reserve(record.dailyTaskOneTaskPlayerData.size());
    for (std::size_t index = 0; index < record.dailyTaskOneTaskPlayerData.size(); ++index) {
        // The pointer below is built with an empty owner: it refers to the entry but never deletes
        // it.
        DailyTaskSingleTaskPlayerData& entry = record.dailyTaskOneTaskPlayerData[index];
        // The task writes into the record itself, which the manager owns and keeps while this set lives.
        std::shared_ptr<Foundation::TaskPlayerData> data(std::shared_ptr<void>(), &entry.task);
        DailyTaskSingleVirtualTask single;
        if (entry.dailyTaskType == DailyTaskType::ReccuringTask)
            single.task = std::make_unique<Foundation::RecurringTask>(data, engine);
        else
            single.task = std::make_unique<Foundation::Task>(data, engine);
        single.starReward = entry.starRewardPoint;
        single.superPassStarReward = entry.superStarRewardPoint;
        single.dailyTaskType = entry.dailyTaskType;
        single.recurringTaskCount = entry.recurringTaskCount;
        Foundation::Task& task = *single.task;
        // Captures the index because single is about to be moved into the vector. The task itself
        // lives on the heap, so its callbacks survive that move.
        task.onComplete = [this, index](Foundation::TaskPlayerData&) { OnTaskCompleted(index); };
        task.onDataChanged = [this] { onDataChanged.Invoke(); };
        task.onRewardClaim = [this] { OnTaskRewardClaimed(); };
        task.onTaskStateChanged = [this] { onTaskStateChanged.Invoke(); };
        task.updateProgress = [this](Foundation::TaskID id, std::int32_t current, std::int32_t total) {
            updateTaskProgress.Invoke(id, current, total);
        };
        virtualSingletask.push_back(std::move(single));
    }
}

// Runs before the members are destroyed, so the tasks are reset while they and the events still
// exist.
DailyTaskVirtualSet::~DailyTaskVirtualSet() { ResetData(); }

std::int32_t DailyTaskVirtualSet::GetCompletedTaskCount() const {
    std::int32_t count = 0;
    for (const auto& single : virtualSingletask)
        if (single.Data().taskState == TaskState::Claimed) ++count;
    return count;
}

std::int32_t DailyTaskVirtualSet::GetUnClaimedRewardCount() const {
    std::int32_t count = 0;
    for (const auto& single : virtualSingletask)
        if (single.Data().taskState == TaskState::Unclaimed) ++count;
    return count;
}

// True for a set without tasks as well.
bool DailyTaskVirtualSet::IsAllTaskComplete() const {
    for (const auto& single : virtualSingletask)
        if (!single.task->IsComplete()) return false;
    return true;
}

bool DailyTaskVirtualSet::IsNeedToShow() const {
    return !(IsAllTaskComplete() && dailyTaskSystemPlayerData.isGrandClaimed);
}

// The first test matters when the required count is 0: without it, a set with nothing claimed
// would qualify. With a required count of 3, two claimed tasks give false and three give true.
bool DailyTaskVirtualSet::IsRequiresRewardClaimed() const {
    const std::int32_t claimed = GetCompletedTaskCount();
    return claimed > 0 && claimed >= dailyTaskSystemPlayerData.grandRewardCollectCount;
}

std::vector<RewardData> DailyTaskVirtualSet::GetUnClaimedRewards() const {
    const bool premium = IsPremiumPassOwned();
    std::vector<RewardData> rewards;
    for (const auto& single : virtualSingletask) {
        if (single.Data().taskState != TaskState::Unclaimed) continue;
        // A premium reward stays out while the pass is not owned, even though its task is done.
        if (single.dailyTaskType == DailyTaskType::PremiumTask && !premium) continue;
        // A recurring task pays once here, however far its progress went.
        rewards.emplace_back(single.Data().rewardPlayerData);
        rewards.push_back(single.StarReward(premium));
    }
    if (IsAllTaskComplete() && !dailyTaskSystemPlayerData.isGrandClaimed)
        for (const auto& reward : dailyTaskSystemPlayerData.grandRewards) rewards.emplace_back(reward);
    return rewards;
}

std::vector<RewardData> DailyTaskVirtualSet::GetClaimRewards(const DailyTaskSingleVirtualTask& single) const {
    const Foundation::TaskPlayerData& data = single.Data();
    std::int32_t multiplier = 1;
    // Pays once for each full round of a recurring task. Progress 35 with a target of 10 gives 35
    // / 10 = 3, so a quantity of 20 becomes 60; progress 7 gives 0. A target of 0 gives 0 instead
    // of dividing by it.
    if (data.totalRecurringCount >= 1)
        multiplier = data.taskTotalProgress == 0 ? 0 : data.taskCurrentProgress / data.taskTotalProgress;
    std::vector<RewardData> rewards;
    RewardData reward(data.rewardPlayerData);
    reward.quantity *= multiplier;
    if (IsPayable(reward)) rewards.push_back(reward);
    RewardData star = single.StarReward(IsPremiumPassOwned());
    star.quantity *= multiplier;
    if (IsPayable(star)) rewards.push_back(star);
    return rewards;
}

void DailyTaskVirtualSet::Claim() {
    // Only marks the grand reward as claimed; checking the conditions and paying are up to the
    // caller. The flag is set first so that listeners already see it.
    dailyTaskSystemPlayerData.isGrandClaimed = true;
    onDataChanged.Invoke();
}

void DailyTaskVirtualSet::ResetData() {
    for (auto& single : virtualSingletask)
        if (single.task) single.task->ResetData();
}

void DailyTaskVirtualSet::OnTaskCompleted(std::size_t index) {
    // A task joins the vector after its callbacks are bound, so a completion raised in between
    // would carry an index equal to the size.
    if (index >= virtualSingletask.size()) return;
    onTaskComplete.Invoke(virtualSingletask[index]);
    if (IsAllTaskComplete()) onSetComplete.Invoke();
}

void DailyTaskVirtualSet::OnTaskRewardClaimed() {
    // Checked at each claim, so the event can come more than once: with 3 required out of 5 tasks,
    // later claims meet the condition again.
    if (IsRequiresRewardClaimed()) onAllTaskRewardClaimed.Invoke();
}

}  // namespace Orvyn::Feature::DailyTask
