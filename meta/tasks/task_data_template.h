#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "meta/tasks/task_area_data.h"

namespace Orvyn::TaskSystem {

MZ_JSON_RECORD(AreaRewardData, rewardClaimPercentage, chestType, unlockedGiftBoxSprite)

}  // namespace Orvyn::TaskSystem

namespace Orvyn::MetaGame::TaskSystem {

// One task as an area template's JSON writes it: the follow-ups by task id, which the area's
// task data resolves to its own tasks once every task is read.
struct TaskDataTemplate {
    std::string _taskId;
    std::string description;
    bool canDialougeBeforeTask = false;
    bool canDialougeAfterTask = false;
    Foundation::RewardData requiredCurrencyData;
    std::vector<Foundation::RewardData> rewardDatas;
    std::string sprite;
    std::vector<std::string> nextUnlockTasks;
};
MZ_JSON_RECORD(TaskDataTemplate, _taskId, description, canDialougeBeforeTask, canDialougeAfterTask,
               requiredCurrencyData, rewardDatas, sprite, nextUnlockTasks)

// Builds an area's task data from its template, repairing what would leave the area
// unfinishable, one warning line each (prefixed with `logPrefix`): a task without an id or
// whose id is taken (left out), a task without a decor item among `decorTaskIds` (left out:
// nothing could place it), a follow-up naming no task, the first task or a task already
// unlocked (that listing left out), a task no task unlocks (it follows the first task),
// milestones out of order (sorted), outside 0 to 100 (clamped), or none at 100 (a Large chest
// added there, as the area completes only through the chest at 100).
Orvyn::TaskSystem::TaskAreaData BuildTaskAreaData(const std::string& areaId, const std::vector<TaskDataTemplate>& tasks,
                                                  std::vector<Orvyn::TaskSystem::AreaRewardData> milestones,
                                                  const std::set<std::string>& decorTaskIds,
                                                  const std::string& logPrefix);

}  // namespace Orvyn::MetaGame::TaskSystem
