#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::Events::BalloonRise {

// Balloon rise's remote value: one JSON object, no A/B rows; the keys are the field names.
// startDay is a weekday, Sunday 0 to Saturday 6; startOffset and duration are hours.
struct BalloonRiseConfigData {
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t startDay = 0;
    float startOffset = 0.0f;
    float duration = 0.0f;
};
MZ_JSON_RECORD(BalloonRiseConfigData, isEnable, unlockLevel, startDay, startOffset, duration)

}  // namespace Orvyn::Events::BalloonRise
