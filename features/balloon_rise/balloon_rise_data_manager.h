#pragma once

#include <cstdint>

#include "features/balloon_rise/balloon_rise_player_data.h"
#include "features/event_kit/event_record_manager.h"

namespace Orvyn::Events::BalloonRise {

// Balloon rise's saved record ("BalloonRiseDataManager"), a component of the scene that the
// manager finds in the library; the legacy preference "BalloonRiseEventPlayerData" is imported
// once. No record is saved as the JSON null.
//
// What a record read from the disk may not hold is repaired with one line naming the file and
// the field: a negative counter starts at 0 (progressPoint, remainingPointToAdd, TaskPoint,
// lastClaimedMilestoneLevel).
class BalloonRiseDataManager : public MetaGame::EventKit::EventRecordManager<BalloonRisePlayerData> {
public:
    static constexpr const char* kDataId = "BalloonRiseDataManager";
    static constexpr const char* kLegacyPrefsKey = "BalloonRiseEventPlayerData";

    BalloonRiseDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "BalloonRise") {}

    BalloonRisePlayerData* GetPlayerData() { return Get(); }
    bool SetPlayerData(BalloonRisePlayerData record) { return Set(std::move(record)); }
    bool HasPlayerData() { return Has(); }
    bool ClearPlayerData() { return Clear(); }

protected:
    void Repair(BalloonRisePlayerData& record) override {
        Clamp("progressPoint", record.progressPoint, 0, kMaxCount);
        Clamp("remainingPointToAdd", record.remainingPointToAdd, 0, kMaxCount);
        Clamp("lastClaimedMilestoneLevel", record.lastClaimedMilestoneLevel, 0, kMaxCount);
        Clamp("TaskPoint", record.TaskPoint, 0, kMaxCount);
    }

private:
    static constexpr std::int32_t kMaxCount = 1'000'000'000;
};

}  // namespace Orvyn::Events::BalloonRise
