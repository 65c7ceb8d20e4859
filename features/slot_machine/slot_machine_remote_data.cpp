/*
 * Looks up dated editions in the applied remote row, either by time or by id. Both lookups give
 * nothing until a row has been set.
 */
#include "features/slot_machine/slot_machine_remote_data.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::Feature::SlotMachine {

void SlotMachineRemoteData::RegisterType() { Engine::DataAssets::Register<SlotMachineRemoteData>(); }

std::optional<SlotMachineRemoteDate> SlotMachineRemoteData::LoadRunningEventRemoteData(Engine::DateTime now) const {
    if (!remoteData) return std::nullopt;
    // The window opens at the announcement: a start at 18:00 with 6 announcement hours is found
    // from 12:00 on.
    const SlotMachineRemoteDate* found = MetaGame::EventKit::DatedSchedule::FirstAnnouncedOrRunning(
        remoteData->dateConfigs, now, [](const SlotMachineRemoteDate& row) { return row.Window(); });
    // Returns a copy, so the result stays valid when the holder's row is replaced.
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<SlotMachineRemoteDate> SlotMachineRemoteData::LoadSavedEventRemoteData(std::int32_t eventId) const {
    if (!remoteData) return std::nullopt;
    // The search goes by id alone, so an edition can still be found after its end date.
    const SlotMachineRemoteDate* found = MetaGame::EventKit::DatedSchedule::FindEdition(
        remoteData->dateConfigs, eventId, [](const SlotMachineRemoteDate& row) { return row.eventId; });
    return found ? std::optional(*found) : std::nullopt;
}

}  // namespace Orvyn::Feature::SlotMachine
