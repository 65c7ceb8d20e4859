#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"
#include "foundation/tasks/task_id.h"

namespace Orvyn::Foundation {

struct TaskConfigData;
struct TaskPlayerData;

// A task as a data asset states it. JSON keys are the field names.
struct TaskData {
    TaskID taskID = TaskID::None;
    std::int32_t taskTotalProgress = 0;
    RewardData rewardData;
    std::int32_t recurringTaskCountIfNeeded = 0;

    TaskData() = default;
    // Id, target and reward; the recurring count stays 0.
    explicit TaskData(const TaskPlayerData& record);
    explicit TaskData(const TaskConfigData& record);
};

MZ_JSON_RECORD(TaskData, taskID, taskTotalProgress, rewardData, recurringTaskCountIfNeeded)

// A task as remote configuration states it.
struct TaskConfigData {
    TaskID taskID = TaskID::None;
    std::int32_t taskTotalProgress = 0;
    RewardPlayerData rewardPlayerData;

    TaskConfigData() = default;
    explicit TaskConfigData(const TaskData& record);
};

MZ_JSON_RECORD(TaskConfigData, taskID, taskTotalProgress, rewardPlayerData)

// The saved state of one task. The plain copy is exact; CopyOf is the copy the task lists make
// when they take over a record (the reward keeps its id and quantity and loses its duration).
struct TaskPlayerData {
    TaskID taskID = TaskID::None;
    TaskState taskState = TaskState::None;
    std::int32_t taskTotalProgress = 0;
    std::int32_t taskCurrentProgress = 0;
    std::int32_t recurringCount = 0;
    std::int32_t totalRecurringCount = 0;
    RewardPlayerData rewardPlayerData;

    TaskPlayerData() = default;
    // A fresh task: running, no progress, the data's recurring count as the number of cycles.
    explicit TaskPlayerData(const TaskData& record);

    static TaskPlayerData CopyOf(const TaskPlayerData& other);
};

MZ_JSON_RECORD(TaskPlayerData, taskID, taskState, taskTotalProgress, taskCurrentProgress, recurringCount,
               totalRecurringCount, rewardPlayerData)

}  // namespace Orvyn::Foundation
