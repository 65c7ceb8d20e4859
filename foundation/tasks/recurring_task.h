#pragma once

#include "foundation/tasks/task.h"

namespace Orvyn::Foundation {

// A task that can be completed totalRecurringCount times. It keeps listening while
// unclaimed, so progress past the target counts towards the next cycles; a claim banks every
// whole cycle reached and carries the remainder over.
class RecurringTask : public Task {
public:
    // Listens unless the record is already claimed.
    explicit RecurringTask(std::shared_ptr<TaskPlayerData> data, TaskEngine* engine = nullptr);

    void UpdateProgress(const BaseTaskTriggerData& taskTriggerData) override;
    // Unclaimed, then onComplete; keeps listening.
    void Complete() override;
    // onRewardClaim; banks progress ÷ target cycles and keeps the remainder; running again
    // while cycles remain, else claimed and silent; then onDataChanged.
    void Claim() override;
};

}  // namespace Orvyn::Foundation
