#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/time/date_time.h"
#include "features/slot_machine/slot_machine_remote_rows.h"

namespace Orvyn::Feature::SlotMachine {

// The run-time holder of the chosen remote row, shared by the configuration (which writes it
// once at start-up) and the manager. Before a row is applied isEnable is the authored value.
class SlotMachineRemoteData : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "slot_machine/SlotMachineRemoteData";

    bool isEnable = false;
    std::optional<SlotMachineRemoteDataConfig> remoteData;

    bool IsEnable() const { return isEnable; }
    std::int32_t UnlockLevel() const { return remoteData ? remoteData->unlockLevel : 0; }
    void SetRemoteData(SlotMachineRemoteDataConfig row) { remoteData = std::move(row); }

    // The first window, in list order, that is announced or running at now.
    std::optional<SlotMachineRemoteDate> LoadRunningEventRemoteData(Engine::DateTime now) const;
    // The first window with that id.
    std::optional<SlotMachineRemoteDate> LoadSavedEventRemoteData(std::int32_t eventId) const;

    static void RegisterType();
};
MZ_JSON_RECORD(SlotMachineRemoteData, isEnable)

}  // namespace Orvyn::Feature::SlotMachine
