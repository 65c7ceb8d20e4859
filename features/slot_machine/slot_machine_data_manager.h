#pragma once

#include "features/event_kit/event_record_manager.h"
#include "features/slot_machine/slot_machine_player_data.h"

namespace Orvyn::Feature::SlotMachine {

// The slot machine's saved record ("SlotMachineDataManager"), a component of the scene that the
// manager finds in the library; the legacy preference "SlotMachinePlayerData" is imported once.
// A saved value out of range gets one warning naming the file and field and a sound value for
// that field only (negative counters are 0, claimed indexes outside the road are dropped).
class SlotMachineDataManager : public MetaGame::EventKit::EventRecordManager<SlotMachinePlayerData> {
public:
    static constexpr const char* kDataId = "SlotMachineDataManager";
    static constexpr const char* kLegacyPrefsKey = "SlotMachinePlayerData";

    SlotMachineDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "SlotMachine") {}

    SlotMachinePlayerData* GetData() { return Get(); }
    // A null record is written as the JSON null.
    bool SetData(std::optional<SlotMachinePlayerData> record) { return EventRecordManager::SetData(std::move(record)); }

protected:
    void Repair(SlotMachinePlayerData& record) override;
};

}  // namespace Orvyn::Feature::SlotMachine
