#include "features/merge_mania/merge_mania_config.h"

#include <algorithm>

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

MergeManiaConfigData MergeManiaConfig::Authored() const {
    MergeManiaConfigData authored;
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> json =
        Engine::JsonDetail::TryParse(defaultConfigString, false, failure);
    if (json && json->is_object()) Engine::ReadFieldByField(*json, authored);
    return authored;
}

void MergeManiaConfig::Init(const std::string& configString) {
    const MergeManiaConfigData authored = Authored();
    std::optional<MetaGame::EventKit::RemoteRow<MergeManiaConfigData>> row =
        MetaGame::EventKit::EventRemoteValue::ReadObject<MergeManiaConfigData>(configString, kFeature);
    if (!row) {
        configData = authored;
        return;
    }
    configData = row->value;
    // The window's own values that do not read switch the event off (the check names them); the
    // switch and the unlock level keep their authored values.
    for (const std::string& field : row->unreadFields) {
        if (field == "isEnable") configData.isEnable = authored.isEnable;
        if (field == "unlockLevel") configData.unlockLevel = authored.unlockLevel;
        if (field == "isEnable" || field == "unlockLevel")
            Engine::Log::Warning(std::string(kFeature) + ": the remote value's " + field +
                                 " does not read; the authored value is kept");
    }
    Foundation::EventActivateData schedule = ToSchedule(configData);
    if (configData.isEnable &&
        !MetaGame::EventKit::EventRemoteValue::CheckSchedule(schedule, kFeature, row->unreadFields))
        configData.isEnable = false;
}

Foundation::EventActivateData MergeManiaConfig::GetEventActivateData() const { return ToSchedule(configData); }

void MergeManiaConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(configData);
    configData = MergeManiaConfigData{};
    Engine::Log::Info(defaultConfigString);
}

void MergeManiaConfig::LoadFromJSON() { configData = Authored(); }

}  // namespace Orvyn::CoreGame::RemoteConfig
