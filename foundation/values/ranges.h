#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// Bounds set on data assets and configurations; both ends belong to the range.
struct IntRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    bool IsInRange(std::int32_t value) const { return min <= value && value <= max; }
};
MZ_JSON_RECORD(IntRange, min, max)

struct FloatRange {
    float min = 0;
    float max = 0;
};
MZ_JSON_RECORD(FloatRange, min, max)

}  // namespace Orvyn::CoreGame
