#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/hot_plate/hot_plate_saved_data.h"

namespace Orvyn::Feature::HotPlate {

// Hot plate's saved record ("HotPlateDataManager"), a component of the scene that the manager
// finds in the library; the legacy preference "HotPlateSavedData" is imported once. The one
// value's range depends on the game clock, which is not set when the records load: the manager
// holds it within range when it loads the record.
class HotPlateDataManager : public MetaGame::EventKit::EventRecordManager<HotPlateSavedData> {
public:
    static constexpr const char* kDataId = "HotPlateDataManager";
    static constexpr const char* kLegacyPrefsKey = "HotPlateSavedData";

    HotPlateDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "HotPlate") {}

    HotPlateSavedData* GetData() { return Get(); }
    bool SetData(HotPlateSavedData record) { return Set(std::move(record)); }
};

}  // namespace Orvyn::Feature::HotPlate
