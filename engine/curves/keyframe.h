#pragma once

#include "engine/json/json_record.h"

namespace Engine {

// Which sides of a key use their weight; an unweighted side is the plain cubic Hermite
// segment (the same as a weight of one third).
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// One key of an AnimationCurve: the value at a time, and the slopes the curve leaves the
// key with (outTangent) and arrives at it with (inTangent), in value units per time unit.
// An infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr Keyframe(float t, float v, float in, float out, float inW, float outW)
        : time(t), value(v), inTangent(in), outTangent(out), inWeight(inW), outWeight(outW),
          weightedMode(WeightedMode::Both) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

MZ_JSON_RECORD(Keyframe, time, value, inTangent, outTangent, inWeight, outWeight, weightedMode)

}  // namespace Engine
