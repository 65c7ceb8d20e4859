#pragma once

#include <cstdint>

#include "features/event_kit/event_record_manager.h"
#include "features/pool_party/pool_party_race_data.h"

namespace Orvyn::Feature::PoolParty {

// Pool party's saved record ("PoolPartyDataManager"), a component of the scene that the manager
// finds in the library; the legacy preference "PoolPartyPlayerData" is imported once. No record
// is saved as the JSON null, and a record whose race is null is a window the player has not
// joined. Values out of range are held within it, each told in one line: a race number below 0,
// a milestone index outside 0 to 7, a field that is not eight entries falling from 100 (the race
// is then dropped: its draw cannot be rebuilt), and a completed race below seven milestones.
class PoolPartyDataManager : public MetaGame::EventKit::EventRecordManager<PoolPartySavedData> {
public:
    static constexpr const char* kDataId = "PoolPartyDataManager";
    static constexpr const char* kLegacyPrefsKey = "PoolPartyPlayerData";

    PoolPartyDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "PoolParty") {}

    PoolPartySavedData* GetSavedData() { return Get(); }
    bool SetSavedData(PoolPartySavedData record) { return Set(std::move(record)); }
    bool HasSavedData() { return Has(); }
    bool ClearSavedData() { return Clear(); }

protected:
    void Repair(PoolPartySavedData& record) override;
};

}  // namespace Orvyn::Feature::PoolParty
