#pragma once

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
};

}  // namespace Orvyn::Feature::DailyTask
