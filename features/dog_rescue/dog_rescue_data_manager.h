#pragma once

#include <cstdint>
#include <utility>

#include "features/dog_rescue/dog_rescue_event_progress_data.h"
#include "features/event_kit/event_record_manager.h"

namespace Orvyn::MetaGame::DogRescue {

// Dog rescue's saved record ("DogRescueDataManager"), a component of the scene that the handler
// finds in the library; the legacy preference "DogRescueEventData" is imported once, and its
// key goes only once the imported record is on the disk. No record is saved as the JSON null.
//
// A counter read below 0 starts at 0, the granted goals never count more than the reached ones,
// and the run count is at least 1; each repair is told in one line naming the file and field.
class DogRescueDataManager : public EventKit::EventRecordManager<DogRescueEventProgressData> {
public:
    static constexpr const char* kDataId = "DogRescueDataManager";
    static constexpr const char* kLegacyPrefsKey = "DogRescueEventData";

    DogRescueDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "DogRescue") {}

    DogRescueEventProgressData* GetEventProgressData() { return Get(); }
    bool SetEventProgressData(DogRescueEventProgressData record) { return Set(std::move(record)); }
    bool HasEventProgressData() { return Has(); }
    bool ClearEventProgressData() { return Clear(); }

protected:
    void Repair(DogRescueEventProgressData& record) override {
        Clamp("currentLevel", record.currentLevel, 0, kMaxCount);
        Clamp("currentRewardIndex", record.currentRewardIndex, 0, record.currentLevel);
        Clamp("actualProgress", record.actualProgress, 0, kMaxCount);
        Clamp("remainToAddProgress", record.remainToAddProgress, 0, kMaxCount);
        Clamp("EventRunCount", record.EventRunCount, 1, kMaxCount);
    }

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::MetaGame::DogRescue
