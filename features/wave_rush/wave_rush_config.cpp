/*
 * Applies a remote JSON configuration to a data asset. Init parses the rows, picks one for the
 * player's variant, notes which of its fields did not read and calls SetEventConfigData, which
 * copies field by field so that a bad value leaves the others unaffected. The authoring helpers go
 * other ways: between the default rows and their JSON text, and from the asset back into a row.
 */
#include "features/wave_rush/wave_rush_config.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Feature::WaveRush {

namespace {

using MetaGame::EventKit::EventRemoteValue;

// The text in what continues a sentence that starts with the key, so it should begin with a verb,
// as in "eventGap" does not read.
void Warn(std::string_view key, const std::string& what) {
    Engine::Log::Warning(std::string(WaveRushConfig::kFeature) + ": \"" + std::string(key) + "\" " + what +
                         "; the data asset's value is kept");
}

}  // namespace

void WaveRushConfig::Init(const std::string& configString) {
    std::string failure;
    // The list is replaced only after the whole text has parsed, so a bad value leaves the earlier
    // rows in place.
    if (const auto rows = EventRemoteValue::ReadRows<WaveRushConfigData>(configString, failure)) {
        configDataList.clear();
        for (const auto& row : *rows) configDataList.push_back(row.value);
    }
    const auto chosen = EventRemoteValue::ChooseRow<WaveRushConfigData>(
        configString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
        MetaGame::EventKit::VariantFallback::FirstRow, [](const WaveRushConfigData& row) { return row.ABTestType; });
    // Without a chosen row, configData, unreadFields_ and the asset all stay as they were.
    if (!chosen) return;
    configData = chosen->value;
    // Must be set before SetEventConfigData runs, which consults it to tell a key that failed to
    // read from one that is simply absent.
    unreadFields_ = chosen->unreadFields;
    SetEventConfigData();
}

std::vector<KestrunFramework::ComponentId> WaveRushConfig::GetABTestType() const {
    std::vector<std::string> variants;
    for (const WaveRushConfigData& row : configDataList) variants.push_back(row.ABTestType);
    return MetaGame::EventKit::ABRowSelector::VariantList(variants);
}

std::optional<WaveRushConfigData> WaveRushConfig::GetConfigData(const std::string& variant) const {
    if (configDataList.empty()) return std::nullopt;
    for (const WaveRushConfigData& row : configDataList)
        if (row.ABTestType == variant) return row;
    return configDataList.front();
}

void WaveRushConfig::SetEventConfigData() {
    if (!configData) return;
    if (!_waveRushEventDataSO) {
        Engine::Log::Warning(std::string(kFeature) + ": no data asset to configure; wave rush keeps no configuration");
        return;
    }
    const WaveRushConfigData& row = *configData;
    WaveRushEventDataSO& asset = *_waveRushEventDataSO;
    // True unless the key is listed as unread. An absent key passes here without a warning and is
    // then left alone by the test for a value.
    const auto read = [this](const char* key) {
        if (std::find(unreadFields_.begin(), unreadFields_.end(), key) == unreadFields_.end()) return true;
        Warn(key, "does not read");
        return false;
    };
    // The test on value asks whether the optional holds something, not what it holds, so isEnable
    // set to false is still copied. Calling read first gives the warning even when the optional is
    // empty.
    const auto copy = [&read](const char* key, const auto& value, auto& into) {
        if (read(key) && value) into = *value;
    };
    // Hours: finite and at least 0 (or above 0 where a span of nothing makes no event).
    const auto hours = [&read](const char* key, const std::optional<float>& value, bool positive, float& into) {
        if (!read(key) || !value) return;
        // The finite test is needed for NaN, which would pass both comparisons. A value of 0 is
        // accepted for eventGap but refused for eventDuration, where positive is true.
        if (!std::isfinite(*value) || *value < 0.0f || (positive && *value <= 0.0f)) {
            Warn(key, "is " + std::to_string(*value) + (positive ? ", not above 0" : ", below 0"));
            return;
        }
        into = *value;
    };
    copy("isEnable", row.isEnable, asset.isEnable);
    copy("unlockLevel", row.unlockLevel, asset.unlockLevel);
    copy("unlockAtDay", row.unlockAtDay, asset.unlockAtDay);
    copy("referenceDate", row.referenceDate, asset.referenceDate);
    hours("eventGap", row.eventGap, false, asset.eventGap);
    hours("eventDuration", row.eventDuration, true, asset.eventDuration);
    hours("raceDuration", row.raceDuration, true, asset.raceDuration);
    hours("minimumRemainingTimeToJoinEvent", row.minimumRemainingTimeToJoinEvent, false,
          asset.minimumRemainingTimeToJoinEvent);
    hours("announcementHour", row.announcementHour, false, asset.announcementHour);
    if (read("maxRacePerEvent") && row.maxRacePerEvent) {
        if (*row.maxRacePerEvent < 1)
            Warn("maxRacePerEvent", "is " + std::to_string(*row.maxRacePerEvent) + ", below 1");
        else
            asset.maxRacePerEvent = *row.maxRacePerEvent;
    }
}

void WaveRushConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(defaultConfigDataList);
    Engine::Log::Info(defaultConfigString);
}

// The list is cleared first, so an empty or unreadable text leaves it empty instead of keeping old
// rows.
void WaveRushConfig::LoadFromJSON() {
    defaultConfigDataList.clear();
    if (defaultConfigString.empty()) {
        Engine::Log::Warning("Default config string is empty. Cannot load from JSON.");
        return;
    }
    std::string failure;
    if (const auto rows = EventRemoteValue::ReadRows<WaveRushConfigData>(defaultConfigString, failure))
        for (const auto& row : *rows) defaultConfigDataList.push_back(row.value);
}

// The reverse of SetEventConfigData: all ten tunables are filled in, so the row no longer leaves
// anything to the asset. ABTestType is not touched and stays empty in a newly made row.
void WaveRushConfig::LoadFromSO() {
    if (!_waveRushEventDataSO) return;
    if (!configData) configData.emplace();
    const WaveRushEventDataSO& asset = *_waveRushEventDataSO;
    WaveRushConfigData& row = *configData;
    row.isEnable = asset.isEnable;
    row.unlockLevel = asset.unlockLevel;
    row.unlockAtDay = asset.unlockAtDay;
    row.referenceDate = asset.referenceDate;
    row.eventGap = asset.eventGap;
    row.eventDuration = asset.eventDuration;
    row.raceDuration = asset.raceDuration;
    row.minimumRemainingTimeToJoinEvent = asset.minimumRemainingTimeToJoinEvent;
    row.announcementHour = asset.announcementHour;
    row.maxRacePerEvent = asset.maxRacePerEvent;
}

}  // namespace Orvyn::Feature::WaveRush
