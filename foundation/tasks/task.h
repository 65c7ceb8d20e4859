#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_records.h"

namespace Orvyn::Foundation {

// One counted goal: it listens on the task bus for its id, adds each payload's value to its
// progress and, once the target is reached, waits to be claimed. The record is shared with
// the owner, which saves it when told (onDataChanged) and grants the reward (onRewardClaim).
//
// A task lives at one address (it is neither copied nor moved; owners hold it by pointer)
// and drops its listener when it dies. An owner may discard a task from inside one of its
// callbacks: the task then stops at once.
class Task {
public:
    using UpdateProgressCallback = std::function<void(TaskID, std::int32_t currentProgress, std::int32_t target)>;
    using CompleteCallback = std::function<void(TaskPlayerData&)>;
    using Callback = std::function<void()>;

    std::shared_ptr<TaskPlayerData> taskPlayerData;
    UpdateProgressCallback updateProgress;
    CompleteCallback onComplete;
    Callback onDataChanged;
    Callback onRewardClaim;
    Callback onTaskStateChanged;

    // Listens on the engine (the registered one when none is given) while the record is running.
    explicit Task(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine = nullptr);
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Progress += value (no upper clamp; saturates at the integer limit); completes at the target.
    virtual void UpdateProgress(const BaseTaskTriggerData& taskTriggerData);
    // Unclaimed, stops listening, then onComplete.
    virtual void Complete();
    // Claimed, stops listening, then onRewardClaim and onDataChanged.
    virtual void Claim();

    // Stops listening; for a task set that is discarded.
    void ResetData();
    // Claimed or Unclaimed.
    bool IsComplete() const;
    bool IsListening() const { return connection_.Connected(); }

protected:
    struct NoRegistration {};
    Task(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine, NoRegistration);

    void Register();
    void Deregister();
    void SetState(TaskState state);
    // False once the task has been destroyed, for code that runs after a callback.
    class AliveCheck {
    public:
        explicit AliveCheck(const Task& task) : alive_(task.alive_) {}
        explicit operator bool() const { return !alive_.expired(); }

    private:
        std::weak_ptr<void> alive_;
    };

private:
    Engine::Ref<TaskEngine> engine_;
    // Drops the listener when the task dies, even inside a publication.
    Engine::ScopedConnection connection_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvyn::Foundation
