#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::WaveRush {

// One row of wave rush's remote value (a JSON list of rows chosen by "ABTestType"). The keys are
// the field names, read without regard to case; a key the row lacks takes the default below.
struct WaveRushConfigData {
    // The row's variant ("CONTROL", "AB1", ...).
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t unlockAtDay = 0;
    std::string referenceDate;
    float eventGap = 0.0f;
    float eventDuration = 0.0f;
    float raceDuration = 0.0f;
    float minimumRemainingTimeToJoinEvent = 0.0f;
    float announcementHour = 0.0f;
    std::int32_t maxRacePerEvent = 0;
};
MZ_JSON_RECORD(WaveRushConfigData, ABTestType, isEnable, unlockLevel, unlockAtDay, referenceDate, eventGap,
               eventDuration, raceDuration, minimumRemainingTimeToJoinEvent, announcementHour, maxRacePerEvent)

}  // namespace Orvyn::Feature::WaveRush
