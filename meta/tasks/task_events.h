#pragma once

#include <string>

namespace Orvyn::TaskSystem {
class BaseTaskData;
}

namespace Orvyn::MetaGame::TaskSystem {

// What the one entry point of a task's completion (ITaskFlow::CompleteTask) answered.
enum class TaskPayment {
    Paid,
    // The balance is short of the cost: nothing was paid or saved.
    NotEnough,
    // No open entry of the task (already paid), or no reward store: nothing was paid or saved.
    Refused,
};

// A task whose decor the player has confirmed: the cost is taken, the entry is COMPLETED with
// its follow-ups queued, the decor is in the area record, and both records are saved. The
// decor's placing animation follows.
struct TaskCompletedEvent {
    // Owned by the area's task data, which outlives the raise.
    const Orvyn::TaskSystem::BaseTaskData* task = nullptr;
    std::string areaId;
};

// The last chest of an area has been claimed and its claim has ended: the area is complete.
struct AreaCompletedEvent {
    std::string areaId;
};

}  // namespace Orvyn::MetaGame::TaskSystem
