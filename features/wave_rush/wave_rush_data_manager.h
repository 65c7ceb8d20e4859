#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/wave_rush/wave_rush_race_data.h"

namespace Orvyn::Feature::WaveRush {

// Wave rush's saved state ("WaveRushDataManager"), a component of the scene that the handler
// finds in the library; the legacy preference "WaveRushPlayerData" is imported once. No state
// is saved as the JSON null. Values out of range are held within bounds, each told in one line
// naming the field: negative counts, shown indexes below -1, a race index below -1, a race
// count below 0, a rank other than 1 or 2 (dropped), and negative or non-finite tunables.
class WaveRushDataManager : public MetaGame::EventKit::EventRecordManager<WaveRushEventSavedData> {
public:
    static constexpr const char* kDataId = "WaveRushDataManager";
    static constexpr const char* kLegacyPrefsKey = "WaveRushPlayerData";

    WaveRushDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "WaveRush") {}

    WaveRushEventSavedData* GetSavedData() { return Get(); }
    bool SetSavedData(WaveRushEventSavedData record) { return Set(std::move(record)); }

protected:
    void Repair(WaveRushEventSavedData& record) override;
};

}  // namespace Orvyn::Feature::WaveRush
