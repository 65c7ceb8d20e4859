#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Events::FoodTruckEvent {

// One row of the food truck event's remote value (a JSON list of rows, one per A/B variant,
// each naming its variant under "ABTestType"). startDay is a weekday, Sunday 0 to Saturday 6;
// its English name ("Friday") reads as well. announcementHour: the hours before the start from
// which the event is announced.
struct FoodTruckConfigData {
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t startDay = 0;
    float startOffset = 0.0f;
    float duration = 0.0f;
    std::int32_t announcementHour = 0;
};
MZ_JSON_RECORD(FoodTruckConfigData, ABTestType, isEnable, unlockLevel, startDay, startOffset, duration,
               announcementHour)

}  // namespace Orvyn::Events::FoodTruckEvent
