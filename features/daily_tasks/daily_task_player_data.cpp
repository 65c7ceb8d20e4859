/*
 * Copies a task definition into a saved task, fixing the star reward by the premium ownership
 * passed in; the recurring count starts at 0.
 */
#include "features/daily_tasks/daily_task_player_data.h"

namespace Orvyn::Feature::DailyTask {

DailyTaskSingleTaskPlayerData::DailyTaskSingleTaskPlayerData(const BaseNormalTask& definition, bool premiumPassOwned)
    : dailyTaskType(definition.dailyTaskType()),
      starRewardPoint(definition.StarReward(premiumPassOwned)),
      superStarRewardPoint(definition.superPassStarReward),
      task(definition.taskData) {}

}  // namespace Orvyn::Feature::DailyTask
