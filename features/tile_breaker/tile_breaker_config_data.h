#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::TileBreaker {

// One row of the tile breaker's remote value, a JSON list of rows chosen by A/B variant ("ABTestType"
// read without regard to case). The dates are ISO 8601 or day first (the event kit's RemoteDate).
struct TileBreakerConfigData {
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t eventId = 0;
    std::int32_t announcementHour = 0;
    std::string eventStartDate;
    std::string eventEndDate;
};
MZ_JSON_RECORD(TileBreakerConfigData, ABTestType, isEnable, unlockLevel, eventId, announcementHour, eventStartDate,
               eventEndDate)

}  // namespace Orvyn::Feature::TileBreaker
