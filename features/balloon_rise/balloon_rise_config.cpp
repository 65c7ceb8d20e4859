/*
 * Moves the event's window between a JSON string, configData and the data asset. Init starts from
 * the asset's window, applies the remote string to it and writes the result back to the asset. The
 * editor helpers convert between the same three places, but none of them writes the asset.
 */
#include "features/balloon_rise/balloon_rise_config.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Events::BalloonRise {

namespace {

// Copies field by field, as FromSchedule does the other way. A field added to the record must go
// into both, or it is lost on the way through Init.
Foundation::EventActivateData ToSchedule(const BalloonRiseConfigData& data) {
    Foundation::EventActivateData schedule;
    schedule.isEnable = data.isEnable;
    schedule.unlockLevel = data.unlockLevel;
    schedule.startDay = data.startDay;
    schedule.startOffset = data.startOffset;
    schedule.duration = data.duration;
    return schedule;
}

BalloonRiseConfigData FromSchedule(const Foundation::EventActivateData& schedule) {
    BalloonRiseConfigData data;
    data.isEnable = schedule.isEnable;
    data.unlockLevel = schedule.unlockLevel;
    data.startDay = schedule.startDay;
    data.startOffset = schedule.startOffset;
    data.duration = schedule.duration;
    return data;
}

}  // namespace

void BalloonRiseConfig::Init(const std::string& configString) {
    // The authored window stands for a value that does not parse; a value that does replaces
    // it and is checked, so a bad one switches the event off.
    Foundation::EventActivateData schedule =
        _balloonRiseEventDataSO ? _balloonRiseEventDataSO->eventActivateData : Foundation::EventActivateData{};
    MetaGame::EventKit::EventRemoteValue::ApplySchedule(configString, kFeature, schedule);
    configData = FromSchedule(schedule);
    SetEventConfigData();
}

void BalloonRiseConfig::SetEventConfigData() {
    if (!_balloonRiseEventDataSO) {
        Engine::Log::Warning(std::string(kFeature) + ": no event data asset; the remote window goes nowhere");
        return;
    }
    // Replaces the whole schedule, so a member that ToSchedule does not set goes back to its
    // default.
    _balloonRiseEventDataSO->eventActivateData = ToSchedule(configData);
}

// The string is made before configData is cleared; the other order would write an empty record.
void BalloonRiseConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(configData);
    Engine::Log::Info(defaultConfigString);
    configData = BalloonRiseConfigData{};
}

// Starts from the current configData, which is the fallback if the string does not parse. Straight
// after GenerateJSON that fallback is the cleared record.
void BalloonRiseConfig::LoadFromJSON() {
    Foundation::EventActivateData schedule = ToSchedule(configData);
    MetaGame::EventKit::EventRemoteValue::ApplySchedule(defaultConfigString, kFeature, schedule);
    configData = FromSchedule(schedule);
}

// Without an asset configData becomes the default record, with the event off.
void BalloonRiseConfig::LoadFromSO() {
    configData = _balloonRiseEventDataSO ? FromSchedule(_balloonRiseEventDataSO->eventActivateData) : BalloonRiseConfigData{};
}

}  // namespace Orvyn::Events::BalloonRise
