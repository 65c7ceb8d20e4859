#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::TaskSystem {
class BaseTaskData;
}

namespace Orvyn::MetaGame::TaskSystem {

// The state of a to-do entry. RUNNING is part of the stored value set, but nothing writes it:
// a loaded entry in it is shown, and counts neither as open nor as completed.
enum class TaskState : std::int32_t {
    NOTCOMPLETED = 0,
    RUNNING = 1,
    COMPLETED = 2,
    IN_QUEUE = 3,
};

struct TaskPlayerData {
    std::string taskId;
    TaskState taskState = TaskState::NOTCOMPLETED;
};
MZ_JSON_RECORD(TaskPlayerData, taskId, taskState)

// The task manager's record: the to-do list of the area the player restores (the decor of
// every area is the area record's). Saved and mirrored to the cloud as one JSON object, keys in
// this order: {"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":0}],
// "completedTaskCount":0,"lastRewardClaimedPercentage":0}.
struct AreaPlayerData {
    std::string areaid;
    // Available, queued, or completed but still in the list, in the order they were added.
    std::vector<TaskPlayerData> runningTasks;
    std::int32_t completedTaskCount = 0;
    // The completion percentage at the last chest claim; 0 before any.
    std::int32_t lastRewardClaimedPercentage = 0;

    // The ids of NOTCOMPLETED and IN_QUEUE entries, in record order.
    std::vector<std::string> GetNotCompletedTaskIdList() const {
        std::vector<std::string> ids;
        for (const TaskPlayerData& entry : runningTasks)
            if (entry.taskState == TaskState::NOTCOMPLETED || entry.taskState == TaskState::IN_QUEUE)
                ids.push_back(entry.taskId);
        return ids;
    }
    bool IsAnyCompletedTask() const {
        for (const TaskPlayerData& entry : runningTasks)
            if (entry.taskState == TaskState::COMPLETED) return true;
        return false;
    }
};
MZ_JSON_RECORD(AreaPlayerData, areaid, runningTasks, completedTaskCount, lastRewardClaimedPercentage)

// One row handed to the to-do popup.
struct TaskViewData {
    const Orvyn::TaskSystem::BaseTaskData* baseTaskData = nullptr;
    TaskState taskState = TaskState::NOTCOMPLETED;
};

}  // namespace Orvyn::MetaGame::TaskSystem
