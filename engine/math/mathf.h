#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <ostream>

namespace Engine {

// Single-precision helpers with the semantics game code of the usual engines relies on:
// Lerp clamps its parameter, Sign(0) is 1, rounding is half to even, and angles are in
// degrees. Everything computes in float on purpose: results the game saves or compares
// (prices, timings) differ when widened to double.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the managed runtime's float.Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0,1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // The usual engine's tolerance: relative 1e-6, but never below a few denormals.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0, as the engine's params overloads do.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float result = *values.begin();
        for (float v : values) result = v < result ? v : result;
        return result;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float result = *values.begin();
        for (float v : values) result = v > result ? v : result;
        return result;
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), as the managed runtime's Math.Round.
    static float Round(float f) { return std::nearbyint(f); }

    // The integer forms share the managed runtime's x86 conversion: a value outside the
    // int range, or NaN, gives INT_MIN rather than undefined behaviour.
    static int RoundToInt(float f) { return ToInt(std::nearbyint(f)); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Lerp that goes the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t) {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

private:
    static int ToInt(float whole) {
        if (whole >= -2147483648.0f && whole < 2147483648.0f) return static_cast<int>(whole);
        return std::numeric_limits<int>::min();
    }
};

namespace MathDetail {

// Shortest round-trip text of a float, independent of any locale; for stream output.
inline void WriteFloat(std::ostream& os, float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    os.write(buffer, result.ptr - buffer);
}

template <typename... Floats>
void WriteTuple(std::ostream& os, Floats... values) {
    os << '(';
    bool first = true;
    ((os << (first ? "" : ", "), WriteFloat(os, values), first = false), ...);
    os << ')';
}

}  // namespace MathDetail

}  // namespace Engine
