/*
 * Counts trigger payloads into a shared record and moves it from running through unclaimed to
 * claimed, telling the owner by callbacks at each step. A payload arrives through the engine
 * connection in UpdateProgress, which calls the virtual Complete at the target; Claim is a
 * separate call. Since a callback may destroy the task, methods that go on after one hold an
 * AliveCheck, and those needing the record then keep their own shared pointer to it.
 */
#include "foundation/tasks/task.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "foundation/tasks/recurring_task.h"

namespace Orvyn::Foundation {

namespace {

// Adds in 64 bits and clamps, so 2147483647 + 1 stays 2147483647 instead of overflowing, which is
// undefined for signed integers.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Calls a copy, so a callback that discards the task does not destroy itself while it runs.
template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
    if (!callback) return;
    F copy = callback;
    copy(std::forward<Args>(args)...);
}

// Guarantees a non-null record, since the other methods dereference it without a test.
std::shared_ptr<TaskPlayerData> OrEmpty(std::shared_ptr<TaskPlayerData> data) {
    if (data) return data;
    Engine::Log::Error("Task: created without a player record; using an empty one");
    return std::make_shared<TaskPlayerData>();
}

}  // namespace

// Leaves listening to the derived constructor, so that RecurringTask can apply its own condition.
Task::Task(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine, NoRegistration)
    : taskPlayerData(OrEmpty(std::move(data))), engine_(engine ? engine : TaskEngine::Instance()) {}

Task::Task(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine) : Task(std::move(data), engine, NoRegistration{}) {
    if (taskPlayerData->taskState == TaskState::Running) Register();
}

void Task::Register() {
    // A second listener would count each payload twice.
    if (connection_.Connected()) return;
    TaskEngine* engine = engine_.get();
    if (!engine) {
        Engine::Log::Warning("Task: no task engine; progress of " + std::string(TaskIDName(taskPlayerData->taskID)) +
                             " is not counted");
        return;
    }
    // Capturing `this` relies on the task keeping its address and on the connection being dropped
    // when it dies.
    connection_ = engine->ConnectAction(taskPlayerData->taskID, [this](const BaseTaskTriggerData& trigger) { UpdateProgress(trigger); });
}

void Task::Deregister() { connection_.Disconnect(); }

void Task::SetState(TaskState state) {
    taskPlayerData->taskState = state;
    Call(onTaskStateChanged);
}

void Task::UpdateProgress(const BaseTaskTriggerData& taskTriggerData) {
    const AliveCheck alive(*this);
    const std::shared_ptr<TaskPlayerData> data = taskPlayerData;
    data->taskCurrentProgress = SaturatingAdd(data->taskCurrentProgress, taskTriggerData.value);
    Call(updateProgress, data->taskID, data->taskCurrentProgress, data->taskTotalProgress);
    if (!alive) return;
    // Progress is not cut at the target: 8 of 10 plus a payload of 5 completes with 13 stored.
    if (data->taskCurrentProgress >= data->taskTotalProgress) {
        Complete();
        if (!alive) return;
    }
    // Raised last, so the owner saves the new progress together with any state change made by
    // Complete.
    Call(onDataChanged);
}

void Task::Complete() {
    const AliveCheck alive(*this);
    const std::shared_ptr<TaskPlayerData> data = taskPlayerData;
    SetState(TaskState::Unclaimed);
    if (!alive) return;
    // The state callback may have destroyed the task, so the connection is touched only after the
    // check above.
    Deregister();
    Call(onComplete, *data);
}

void Task::Claim() {
    const AliveCheck alive(*this);
    SetState(TaskState::Claimed);
    if (!alive) return;
    // A claimed task that went on counting could reach its target again and be claimed twice.
    Deregister();
    Call(onRewardClaim);
    if (!alive) return;
    Call(onDataChanged);
}

void Task::ResetData() { Deregister(); }

bool Task::IsComplete() const {
    return taskPlayerData->taskState == TaskState::Claimed || taskPlayerData->taskState == TaskState::Unclaimed;
}

RecurringTask::RecurringTask(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine)
    : Task(std::move(data), engine, NoRegistration{}) {
    // An unclaimed record listens too, so after a reload progress still builds up towards later
    // cycles.
    if (taskPlayerData->taskState != TaskState::Claimed) Register();
}

void RecurringTask::UpdateProgress(const BaseTaskTriggerData& taskTriggerData) { Task::UpdateProgress(taskTriggerData); }

// Without a Deregister here, each later payload that leaves progress at or above the target runs
// this again, and onComplete with it, until a claim.
void RecurringTask::Complete() {
    const AliveCheck alive(*this);
    const std::shared_ptr<TaskPlayerData> data = taskPlayerData;
    SetState(TaskState::Unclaimed);
    if (!alive) return;
    Call(onComplete, *data);
}

void RecurringTask::Claim() {
    const AliveCheck alive(*this);
    const std::shared_ptr<TaskPlayerData> data = taskPlayerData;
    // Runs before the banking below, so the owner's callback still sees the full progress and the
    // old cycle count.
    Call(onRewardClaim);
    if (!alive) return;
    const std::int32_t target = data->taskTotalProgress;
    // Guards the division and the remainder against a zero target; with a target of zero or less,
    // count and progress stay unchanged.
    if (target > 0) {
        // The count must be taken before the remainder overwrites progress. With progress 25,
        // target 10 and count 1, two cycles are banked: the count becomes 3 and 5 is carried over.
        data->recurringCount = SaturatingAdd(data->recurringCount, data->taskCurrentProgress / target);
        data->taskCurrentProgress %= target;
    }
    Engine::Log::Info("taskPlayerData.recurringCount " + std::to_string(data->recurringCount));
    if (data->recurringCount < data->totalRecurringCount) {
        // Reports the carried remainder, as the progress has just dropped without a payload. The
        // connection was never closed, so returning to Running needs no new registration.
        Call(updateProgress, data->taskID, data->taskCurrentProgress, target);
        if (!alive) return;
        SetState(TaskState::Running);
    } else {
        Engine::Log::Error("RecurringTask Claim 1");
        SetState(TaskState::Claimed);
        if (!alive) return;
        Deregister();
    }
    if (!alive) return;
    Call(onDataChanged);
}

}  // namespace Orvyn::Foundation
