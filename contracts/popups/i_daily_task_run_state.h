#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/tasks/task_records.h"

namespace Orvyn::CoreGame {

// One task of the day's set as it runs; a premium task is daily task type 1.
struct DailyTaskRunEntry {
    Foundation::TaskPlayerData task;
    std::int32_t dailyTaskType = 0;
};

// The daily task manager's day as it runs, for the star pass's analytics snapshot, which counts
// what was claimed, what is open and what waits for its claim.
class IDailyTaskRunState {
public:
    virtual ~IDailyTaskRunState() = default;
    // One entry a task of the day's set (none for a task without its record); none while
    // there is no set.
    virtual std::optional<std::vector<std::optional<DailyTaskRunEntry>>> RunningTasks() const = 0;
};

}  // namespace Orvyn::CoreGame
