#pragma once

#include "engine/json/json_record.h"

namespace Orvyn::Foundation {

// A float range as authored in data assets.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float minValue, float maxValue) : min(minValue), max(maxValue) {}
};

MZ_JSON_RECORD(MinMax, min, max)

}  // namespace Orvyn::Foundation
