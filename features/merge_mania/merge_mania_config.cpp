/*
 * Turns the remote text into the schedule the event runs on. Init lays the remote value over the
 * authored schedule and stores the outcome in configData, from which GetEventActivateData builds
 * its copies. The last two methods move data between configData and the default string.
 */
#include "features/merge_mania/merge_mania_config.h"

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::CoreGame::RemoteConfig {

namespace {

Foundation::EventActivateData ToSchedule(const MergeManiaConfigData& data) {
    Foundation::EventActivateData schedule;
    schedule.isEnable = data.isEnable;
    schedule.unlockLevel = data.unlockLevel;
    schedule.startDay = data.startDay;
    schedule.startOffset = data.startOffset;
    schedule.duration = data.duration;
    return schedule;
}

}  // namespace

// Reading starts from the type's defaults, so a default string that does not parse, or is no
// object, returns them unchanged.
MergeManiaConfigData MergeManiaConfig::Authored() const {
    MergeManiaConfigData authored;
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> json =
        Engine::JsonDetail::TryParse(defaultConfigString, false, failure);
    if (json && json->is_object()) Engine::ReadFieldByField(*json, authored);
    return authored;
}

void MergeManiaConfig::Init(const std::string& configString) {
    // The authored values must be in place before the remote text is applied, since they are what
    // remains when that text cannot be used.
    Foundation::EventActivateData schedule = ToSchedule(Authored());
    MetaGame::EventKit::EventRemoteValue::ApplySchedule(configString, kFeature, schedule);
    // The fields are copied back one by one, the reverse of ToSchedule; a field added to the
    // schedule needs a line in both places.
    configData.isEnable = schedule.isEnable;
    configData.unlockLevel = schedule.unlockLevel;
    configData.startDay = schedule.startDay;
    configData.startOffset = schedule.startOffset;
    configData.duration = schedule.duration;
}

Foundation::EventActivateData MergeManiaConfig::GetEventActivateData() const { return ToSchedule(configData); }

void MergeManiaConfig::GenerateJSON() {
    // The text must be made before configData is cleared, or it would hold only defaults.
    defaultConfigString = Engine::FullJson::ToJson(configData);
    configData = MergeManiaConfigData{};
    Engine::Log::Info(defaultConfigString);
}

void MergeManiaConfig::LoadFromJSON() { configData = Authored(); }

}  // namespace Orvyn::CoreGame::RemoteConfig
