#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/hot_plate/hot_plate_saved_data.h"

namespace Orvyn::Feature::HotPlate {

// Hot plate's saved record ("HotPlateDataManager"), a component of the scene that the manager
// finds in the library; the legacy preference "HotPlateSavedData" is imported once. A next free
// time more than two days after now cannot come from a free run (it is at most a day and the
// reset hour away): it is told in one line and set to now, so the day's free run is not lost.
class HotPlateDataManager : public MetaGame::EventKit::EventRecordManager<HotPlateSavedData> {
public:
    static constexpr const char* kDataId = "HotPlateDataManager";
    static constexpr const char* kLegacyPrefsKey = "HotPlateSavedData";

    HotPlateDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "HotPlate") {}

    HotPlateSavedData* GetData() { return Get(); }
    bool SetData(HotPlateSavedData record) { return Set(std::move(record)); }

protected:
    void Repair(HotPlateSavedData& record) override;
};

}  // namespace Orvyn::Feature::HotPlate
