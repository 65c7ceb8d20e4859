#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "features/daily_tasks/daily_task_player_data.h"
#include "persistence/storage/feature_record.h"

namespace Orvyn::Feature::DailyTask {

// The saved day set ("DailyTaskDataManager"), a component of the scene that the manager finds
// in the library; the legacy preference "DailyTaskplayerData" is imported once. No record
// (after a pass end) is saved as the JSON null. The running set writes into the held record
// (MutableData): drop the set before the record is replaced.
class DailyTaskDataManager : public Persistence::FeatureRecord<DailyTaskSystemPlayerData> {
public:
    static constexpr const char* kDataId = "DailyTaskDataManager";
    static constexpr const char* kLegacyPrefsKey = "DailyTaskplayerData";

    DailyTaskDataManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "DailyTask", true) {}

protected:
    // A set index below -1 (no set) or counts below 0 would pay the grand reward before any claim
    // or rotate the sets wrongly; a task's progress stays within its target.
    void Repair(DailyTaskSystemPlayerData& record) override {
        constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
        Clamp("currentTaskSetIndex", record.currentTaskSetIndex, -1, kMost);
        Clamp("grandRewardCollectCount", record.grandRewardCollectCount, 0, kMost);
        for (std::size_t i = 0; i < record.dailyTaskOneTaskPlayerData.size(); ++i) {
            DailyTaskSingleTaskPlayerData& task = record.dailyTaskOneTaskPlayerData[i];
            const std::string at = "dailyTaskOneTaskPlayerData[" + std::to_string(i) + "].";
            Clamp(at + "recurringTaskCount", task.recurringTaskCount, 0, kMost);
            Clamp(at + "task.taskTotalProgress", task.task.taskTotalProgress, 0, kMost);
            Clamp(at + "task.taskCurrentProgress", task.task.taskCurrentProgress, 0, task.task.taskTotalProgress);
        }
    }
};

}  // namespace Orvyn::Feature::DailyTask
