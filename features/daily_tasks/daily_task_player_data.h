#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/daily_tasks/daily_task_definitions.h"
#include "foundation/tasks/task_records.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DailyTask {

// One task of the day as saved. The running task writes its progress and state straight into
// `task`. starRewardPoint is the star reward in effect when the
// set was made (already the premium one when the premium pass was owned then).
struct DailyTaskSingleTaskPlayerData {
    DailyTaskType dailyTaskType = DailyTaskType::NormalTask;
    Foundation::RewardData starRewardPoint;
    Foundation::RewardData superStarRewardPoint;
    Foundation::TaskPlayerData task;
    std::int32_t recurringTaskCount = 0;

    DailyTaskSingleTaskPlayerData() = default;
    // A fresh task of the definition: running, no progress.
    DailyTaskSingleTaskPlayerData(const BaseNormalTask& definition, bool premiumPassOwned);
};
MZ_JSON_RECORD(DailyTaskSingleTaskPlayerData, dailyTaskType, starRewardPoint, superStarRewardPoint, task,
               recurringTaskCount)

// The day's set as saved ("DailyTaskDataManager"): JSON keys are the field names, in this order.
struct DailyTaskSystemPlayerData {
    std::string dataId;
    std::int32_t currentTaskSetIndex = -1;
    std::int32_t grandRewardCollectCount = 0;
    bool isGrandClaimed = false;
    Engine::DateTime endDate;
    std::vector<Foundation::RewardPlayerData> grandRewards;
    std::vector<DailyTaskSingleTaskPlayerData> dailyTaskOneTaskPlayerData;
};
MZ_JSON_RECORD(DailyTaskSystemPlayerData, dataId, currentTaskSetIndex, grandRewardCollectCount, isGrandClaimed, endDate,
               grandRewards, dailyTaskOneTaskPlayerData)

}  // namespace Orvyn::Feature::DailyTask
