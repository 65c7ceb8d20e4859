#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/merge_mania/merge_mania_event_progress_data.h"

namespace Orvyn::MetaGame::MergeMania {

// Merge mania's saved record ("MergeManiaDataManager"), a component of the scene that the
// handler finds in the library; the legacy preference "MergeManiaEventData" is imported once.
// No record is saved as the JSON null. A counter read below 0 starts at 0, and the granted goals
// never count more than the reached ones, each told in one line.
class MergeManiaDataManager : public EventKit::EventRecordManager<MergeManiaEventProgressData> {
public:
    static constexpr const char* kDataId = "MergeManiaDataManager";
    static constexpr const char* kLegacyPrefsKey = "MergeManiaEventData";

    MergeManiaDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "MergeMania") {}

    MergeManiaEventProgressData* GetEventProgressData() { return Get(); }
    bool SetEventProgressData(MergeManiaEventProgressData record) { return Set(std::move(record)); }
    bool HasEventProgressData() { return Has(); }
    bool ClearEventProgressData() { return Clear(); }

protected:
    void Repair(MergeManiaEventProgressData& record) override {
        Clamp("currentRewardIndex", record.currentRewardIndex, 0, kMaxCount);
        Clamp("actualProgress", record.actualProgress, 0, kMaxCount);
        Clamp("remainToAddProgress", record.remainToAddProgress, 0, kMaxCount);
        Clamp("lastClaimRewardIndex", record.lastClaimRewardIndex, 0, record.currentRewardIndex);
    }

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::MetaGame::MergeMania
