/*
 * Converts tasks between their asset, configuration and saved forms.
 */
#include "foundation/tasks/task_records.h"

namespace Orvyn::Foundation {

TaskData::TaskData(const TaskPlayerData& record)
    : taskID(record.taskID), taskTotalProgress(record.taskTotalProgress), rewardData(record.rewardPlayerData) {}

TaskData::TaskData(const TaskConfigData& record)
    : taskID(record.taskID), taskTotalProgress(record.taskTotalProgress), rewardData(record.rewardPlayerData) {}

// The recurring count has no field here: a task with 5 cycles that goes through TaskConfigData and
// back has 0.
TaskConfigData::TaskConfigData(const TaskData& record)
    : taskID(record.taskID), taskTotalProgress(record.taskTotalProgress), rewardPlayerData(record.rewardData) {}

// Progress is not taken from anywhere, so building a record again from the same data starts the
// task over.
TaskPlayerData::TaskPlayerData(const TaskData& record)
    : taskID(record.taskID),
      taskState(TaskState::Running),
      taskTotalProgress(record.taskTotalProgress),
      taskCurrentProgress(0),
      recurringCount(0),
      totalRecurringCount(record.recurringTaskCountIfNeeded),
      rewardPlayerData(record.rewardData) {}

TaskPlayerData TaskPlayerData::CopyOf(const TaskPlayerData& other) {
    TaskPlayerData copy = other;
    // Only the reward is rebuilt; state and progress stay as copied. A reward of quantity 1
    // lasting 600 seconds becomes quantity 1 with 0 seconds.
    copy.rewardPlayerData =
        RewardPlayerData(other.rewardPlayerData.rewardId, other.rewardPlayerData.quantity, /*seconds=*/0);
    return copy;
}

}  // namespace Orvyn::Foundation
