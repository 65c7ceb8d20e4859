#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"
#include "persistence/rewards/reward_data.h"

namespace Orvyn::TaskSystem {

// One task of an area's to-do list (editor data, read only). Performing it costs
// requiredCurrencyData (always "Leaf"), places the decor item whose id is the task id and pays
// rewardDatas when its row leaves the list; the tasks it unlocks follow it. The tasks of an
// area form a tree rooted at its first task, so each is unlocked exactly once.
class BaseTaskData {
public:
    virtual ~BaseTaskData() = default;
    virtual std::string TaskId() const = 0;

    // Localisation term of the task's text.
    std::string description;
    bool canDialougeBeforeTask = false;
    bool canDialougeAfterTask = false;
    Foundation::RewardData requiredCurrencyData;
    std::vector<Foundation::RewardData> rewardDatas;
    // Sprite address of the task's picture in the to-do list.
    std::string sprite;

    const std::vector<const BaseTaskData*>& GetNextTaskDatas() const { return nextUnlockTasks; }
    // Set by the area's task data once every task of the area is known.
    std::vector<const BaseTaskData*> nextUnlockTasks;
};

// A chest milestone: at rewardClaimPercentage of the area's tasks done, the chest of chestType
// is granted; once claimed, the progress bar shows unlockedGiftBoxSprite.
struct AreaRewardData {
    std::int32_t rewardClaimPercentage = 0;
    Persistence::GiftBoxType chestType = Persistence::GiftBoxType::None;
    std::string unlockedGiftBoxSprite;
};

// Every task of one area and its chest milestones, held by the area's template.
class TaskAreaData {
public:
    KestrunFramework::ComponentId areaId;
    // Element 0 is the area's first task; the length is the area's task count.
    std::vector<std::shared_ptr<BaseTaskData>> baseTaskDatas;
    // Ascending by percentage, the last at 100.
    std::vector<AreaRewardData> areaRewardDatas;

    // The first task with that id; null when there is none.
    const BaseTaskData* GetBaseTaskData(const std::string& taskId) const {
        for (const auto& task : baseTaskDatas)
            if (task && task->TaskId() == taskId) return task.get();
        return nullptr;
    }
    // The tasks that task unlocks; null when there is no task of that id.
    const std::vector<const BaseTaskData*>* GetNextBaseTaskData(const std::string& taskId) const {
        const BaseTaskData* task = GetBaseTaskData(taskId);
        return task ? &task->GetNextTaskDatas() : nullptr;
    }
    std::int32_t GetTotalTaskCount() const { return static_cast<std::int32_t>(baseTaskDatas.size()); }
    // The chest of the first milestone, in list order, that the completion percentage has
    // reached and the last claim had not; None when there is none.
    Persistence::GiftBoxType GetChestType(std::int32_t lastClaimedPercentage, std::int32_t percentage) const {
        for (const AreaRewardData& reward : areaRewardDatas)
            if (percentage >= reward.rewardClaimPercentage && lastClaimedPercentage < reward.rewardClaimPercentage)
                return reward.chestType;
        return Persistence::GiftBoxType::None;
    }
    // The task's cost; false (with cost untouched) when the area has no task of that id.
    bool TryGetTaskCostByTaskId(const std::string& taskId, std::int32_t& cost) const {
        const BaseTaskData* task = GetBaseTaskData(taskId);
        if (!task) return false;
        cost = task->requiredCurrencyData.quantity;
        return true;
    }
};

}  // namespace Orvyn::TaskSystem

namespace Orvyn::MetaGame::TaskSystem {

// The only kind of task: its id is the decor item's id ("T1" for an area's first task).
class SimpleTask final : public Orvyn::TaskSystem::BaseTaskData {
public:
    KestrunFramework::ComponentId _taskId;
    std::string TaskId() const override { return _taskId.stringId; }
};

}  // namespace Orvyn::MetaGame::TaskSystem
