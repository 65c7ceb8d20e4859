/*
 * Turns the remote JSON text into a list of rows, chooses the one for the player's variant and
 * copies its window into the event's data asset. Init reads the text twice: once for the whole
 * list, which the variant queries use, and once to choose the row. The remaining methods are
 * editor helpers that move data between the list, the default JSON text and the asset.
 */
#include "features/dog_rescue/dog_rescue_config.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

using MetaGame::EventKit::EventRemoteValue;
using MetaGame::EventKit::RemoteRow;

// Copies the window fields and leaves the variant behind, since the asset holds one window
// whatever variant it came from.
Foundation::EventActivateData ToSchedule(const DogRescueConfigData& row) {
    Foundation::EventActivateData schedule;
    schedule.isEnable = row.isEnable;
    schedule.unlockLevel = row.unlockLevel;
    schedule.startDay = row.startDay;
    schedule.startOffset = row.startOffset;
    schedule.duration = row.duration;
    return schedule;
}

}  // namespace

void DogRescueConfig::Init(const std::string& configString) {
    std::string failure;
    const std::optional<std::vector<RemoteRow<DogRescueConfigData>>> rows =
        EventRemoteValue::ReadRows<DogRescueConfigData>(configString, failure);
    // The list is emptied even when the text does not parse, so rows of an earlier value do not
    // linger. LoadFromJSON differs: it keeps the old list on failure.
    configDataList.clear();
    if (rows)
        for (const RemoteRow<DogRescueConfigData>& row : *rows) configDataList.push_back(row.value);
    const std::optional<RemoteRow<DogRescueConfigData>> chosen = EventRemoteValue::ChooseRow<DogRescueConfigData>(
        configString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
        MetaGame::EventKit::VariantFallback::NoRow, [](const DogRescueConfigData& row) { return row.ABTestType; });
    // With NoRow as the fallback, an unmatched variant ends here and the asset's window stays as
    // it was.
    if (!chosen) {
        configData.reset();
        return;
    }
    configData = chosen->value;
    if (!dogRescueEventDataSO) {
        Engine::Log::Error("DogRescueConfig: no event data; the remote window has nowhere to go");
        return;
    }
    Foundation::EventActivateData schedule = ToSchedule(chosen->value);
    // The check gets the working copy before it is published, so configData keeps the row as it
    // was read.
    EventRemoteValue::CheckSchedule(schedule, kFeature, chosen->unreadFields);
    dogRescueEventDataSO->eventActivateData = schedule;
}

std::vector<KestrunFramework::ComponentId> DogRescueConfig::GetABTestType() const {
    std::vector<std::string> variants;
    for (const DogRescueConfigData& row : configDataList) variants.push_back(row.ABTestType);
    return MetaGame::EventKit::ABRowSelector::VariantList(variants);
}

std::optional<DogRescueConfigData> DogRescueConfig::GetConfigData(const std::string& variant) const {
    for (const DogRescueConfigData& row : configDataList)
        if (row.ABTestType == variant) return row;
    return std::nullopt;
}

void DogRescueConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(configDataList);
    Engine::Log::Info(defaultConfigString);
}

void DogRescueConfig::LoadFromJSON() {
    std::string failure;
    const std::optional<std::vector<RemoteRow<DogRescueConfigData>>> rows =
        EventRemoteValue::ReadRows<DogRescueConfigData>(defaultConfigString, failure);
    if (!rows) {
        Engine::Log::Warning("DogRescueConfig: the default configuration does not parse (" + failure + ")");
        return;
    }
    configDataList.clear();
    for (const RemoteRow<DogRescueConfigData>& row : *rows) configDataList.push_back(row.value);
}

void DogRescueConfig::LoadFromSO() {
    if (!dogRescueEventDataSO) return;
    const Foundation::EventActivateData& window = dogRescueEventDataSO->eventActivateData;
    DogRescueConfigData row;
    // The asset's window has no variant, so the current row's variant is kept, or the control
    // variant is used when there is no row.
    row.ABTestType = configData ? configData->ABTestType : std::string(MetaGame::EventKit::ABRowSelector::kControl);
    row.isEnable = window.isEnable;
    row.unlockLevel = window.unlockLevel;
    row.startDay = window.startDay;
    row.startOffset = window.startOffset;
    row.duration = window.duration;
    configData = row;
}

}  // namespace Orvyn::CoreGame::RemoteConfig
