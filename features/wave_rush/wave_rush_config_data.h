#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::WaveRush {

// One row of wave rush's remote value (a JSON list of rows chosen by "ABTestType"). The keys are
// the field names, read without regard to case; a key the row lacks (none) keeps the data
// asset's value, so a row may name only what it changes ({"isEnable": false}).
struct WaveRushConfigData {
    // The row's variant ("CONTROL", "AB1", ...).
    std::string ABTestType;
    std::optional<bool> isEnable;
    std::optional<std::int32_t> unlockLevel;
    std::optional<std::int32_t> unlockAtDay;
    std::optional<std::string> referenceDate;
    std::optional<float> eventGap;
    std::optional<float> eventDuration;
    std::optional<float> raceDuration;
    std::optional<float> minimumRemainingTimeToJoinEvent;
    std::optional<float> announcementHour;
    std::optional<std::int32_t> maxRacePerEvent;
};
MZ_JSON_RECORD(WaveRushConfigData, ABTestType, isEnable, unlockLevel, unlockAtDay, referenceDate, eventGap,
               eventDuration, raceDuration, minimumRemainingTimeToJoinEvent, announcementHour, maxRacePerEvent)

}  // namespace Orvyn::Feature::WaveRush
