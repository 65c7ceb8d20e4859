/*
 * Reads the remote list of rows, picks the one for the player's variant, repairs it and hands it
 * to the remote data holder. Init does this in a fixed order: the full list first, then the
 * choice, then the repair of the chosen copy, then the hand-over. The variant queries work on the
 * list that Init stored.
 */
#include "features/slot_machine/slot_machine_remote_config.h"

#include <string>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"
#include "features/slot_machine/slot_machine_remote_data.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

using MetaGame::EventKit::EventRemoteValue;

void Warn(const std::string& field, const std::string& what) {
    Engine::Log::Warning(std::string(SlotMachineRemoteConfig::kFeature) + ": \"" + field + "\" " + what);
}

// Holds the row's values in range, one warning each.
void Repair(SlotMachineRemoteDataConfig& row) {
    if (row.unlockLevel < 0) {
        Warn("unlockLevel", "is " + std::to_string(row.unlockLevel) + "; it is set to 0");
        row.unlockLevel = 0;
    }
    std::vector<SlotMachineRemoteDate> kept;
    for (SlotMachineRemoteDate& window : row.dateConfigs) {
        const std::string name = "dateConfigs[eventId " + std::to_string(window.eventId) + "]";
        // The announcement date is the start minus these hours, so -5 would place it five hours
        // after the start.
        if (window.announcementHour < 0) {
            Warn(name + ".announcementHour", "is " + std::to_string(window.announcementHour) + "; it is set to 0");
            window.announcementHour = 0;
        }
        // A window with equal dates is kept. One with a start but no end date is dropped, because
        // an absent date is the minimum date.
        if (window.endDate < window.startDate) {
            Warn(name + ".endDate", "lies before its startDate; the window is left out");
            continue;
        }
        kept.push_back(window);
    }
    // The windows kept stay in their original order, which is their priority.
    row.dateConfigs = std::move(kept);
}

}  // namespace

void SlotMachineRemoteConfig::Init(const std::string& remoteDataString) {
    std::string failure;
    // Cleared first, so a value that does not read leaves no rows from an earlier call behind.
    configDataList.clear();
    const auto rows = EventRemoteValue::ReadRows<SlotMachineRemoteDataConfig>(remoteDataString, failure);
    // These rows are stored as read; the repair below touches just the copy in configData.
    if (rows)
        for (const auto& row : *rows) configDataList.push_back(row.value);
    const auto chosen = EventRemoteValue::ChooseRow<SlotMachineRemoteDataConfig>(
        remoteDataString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
        MetaGame::EventKit::VariantFallback::FirstRow,
        [](const SlotMachineRemoteDataConfig& row) { return row.ABTestType; });
    // Without a holder the method ends here, with the list filled but configData not updated.
    if (!remoteData) {
        Engine::Log::Warning(std::string(kFeature) + ": no remote data holder; the slot machine stays as authored");
        return;
    }
    if (!chosen) {
        // A list without rows switches the event off; a value that does not read leaves the
        // holder as authored (the warning said so), which holds no edition to date either.
        configData.reset();
        if (rows) {
            remoteData->isEnable = false;
            remoteData->remoteData.reset();
        }
        return;
    }
    configData = chosen->value;
    for (const std::string& field : chosen->unreadFields)
        Warn(field, "does not read; its default is used");
    // Must run before SetRemoteData, which takes its own copy of the row; a later repair would not
    // reach the holder.
    Repair(*configData);
    remoteData->SetRemoteData(*configData);
    remoteData->isEnable = configData->isEnable;
}

std::vector<KestrunFramework::ComponentId> SlotMachineRemoteConfig::GetABTestType() const {
    std::vector<std::string> variants;
    for (const SlotMachineRemoteDataConfig& row : configDataList) variants.push_back(row.ABTestType);
    return MetaGame::EventKit::ABRowSelector::VariantList(variants);
}

// The first row with that variant wins, and null means there is none. The pointer leads into
// configDataList, so it must not be kept across another Init.
const SlotMachineRemoteDataConfig* SlotMachineRemoteConfig::GetConfigData(const std::string& aBTestType) const {
    for (const SlotMachineRemoteDataConfig& row : configDataList)
        if (row.ABTestType == aBTestType) return &row;
    return nullptr;
}

}  // namespace Orvyn::Feature::SlotMachine
