/*
 * Produces random numbers through two separate routes. Game code draws through Random, which
 * forwards to an installed RandomSource or else to one shared EngineRandom, while ScriptedRandom
 * answers the same calls from a queue. SystemRandom stands outside that interface and draws from
 * its own Mersenne Twister. Both real generators take a clock seed when none is given, and a fixed
 * seed repeats its results only if the calls come in the same order, since each draw advances the
 * state.
 */
#include "engine/random/random.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

#include "engine/core/log.h"

namespace Engine {

namespace {

// Distinct seeds for generators made within the same clock tick.
std::uint32_t ClockSeed() {
    // Relaxed order is enough: callers need distinct counts, not ordering of other memory.
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The multiplier is odd, so different counts give different 32-bit salts: count 0 gives 0,
    // count 1 gives 0x9E3779B9.
    const std::uint32_t salt = counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B9u;
    // Folds the upper half into the lower one, so the cast to 32 bits does not simply discard it.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ salt;
}

// Holds a borrowed pointer; null stands for the engine's own generator.
RandomSource*& InstalledSource() {
    static RandomSource* source = nullptr;
    return source;
}

}  // namespace

// ---- EngineRandom -------------------------------------------------------------------------

EngineRandom::EngineRandom() { InitState(static_cast<int>(ClockSeed())); }

void EngineRandom::InitState(int seed) {
    // Each word from the last by the classic 1812433253 step, so nearby seeds diverge at once.
    state_.s0 = static_cast<std::uint32_t>(seed);
    // Unsigned arithmetic wraps at 2^32. The + 1 keeps the state from being all zero: seed 0 gives
    // s0 = 0, s1 = 1, s2 = 1812433254.
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

void EngineRandom::SetState(State state) {
    // NextUInt only shifts and XORs, so from four zero words it would return 0 for ever.
    if (state == State{}) {
        Log::Warning("EngineRandom: the all-zero state cannot be used; seeding with 0 instead");
        InitState(0);
        return;
    }
    state_ = state;
}

// Mixes the oldest word into the newest and moves the others down one place. From (1, 0, 0, 0), t
// is 1 ^ 2048 = 2049 and the result is 2049 ^ 8 = 2057. t must be taken before s0 is overwritten.
std::uint32_t EngineRandom::NextUInt() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int EngineRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range consumes no number, so the sequence does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The difference is taken in 64 bits, as it can exceed an int; the widest span, 4294967295,
    // still fits 32 unsigned bits. With -5 and 5 the span is 10, and a draw of 23 gives -5 + 3 =
    // -2.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextUInt() % span);
}

// Keeps 23 bits, which a float holds exactly, and divides by their largest value, so both 0 and 1
// can come out.
float EngineRandom::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

// Accepts the ends in either order, and uses one draw even when they are equal.
float EngineRandom::Range(float min, float max) {
    const float t = Value();
    // Weighted so that t = 0 and t = 1 give the ends exactly; the clamp keeps rounding inside.
    const float v = (1.0f - t) * min + t * max;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

// ---- Random -------------------------------------------------------------------------------

EngineRandom& Random::Default() {
    static EngineRandom engine;
    return engine;
}

// Looked up at each call, so SetSource takes effect from the next draw.
RandomSource& Random::Source() {
    RandomSource* installed = InstalledSource();
    return installed ? *installed : Default();
}

void Random::SetSource(RandomSource* source) { InstalledSource() = source; }

// ---- ScriptedRandom -----------------------------------------------------------------------

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (draws_.empty()) {
        Log::Error("ScriptedRandom: no scripted draw left for Range(int); giving the minimum");
        return minInclusive;
    }
    Draw draw = draws_.front();
    // Taken off before its kind is checked, so a mismatched draw is used up too.
    draws_.pop_front();
    const int* value = std::get_if<int>(&draw);
    if (value == nullptr) {
        Log::Error("ScriptedRandom: Range(int) met a scripted float draw; giving the minimum");
        return minInclusive;
    }
    if (*value < minInclusive || *value >= maxExclusive) {
        Log::Warning("ScriptedRandom: scripted draw " + std::to_string(*value) + " is outside [" +
                     std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + "); clamped");
        // The upper end is exclusive: a scripted 7 for [0, 5) becomes 4.
        return std::clamp(*value, minInclusive, maxExclusive - 1);
    }
    return *value;
}

float ScriptedRandom::Range(float min, float max) {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    if (draws_.empty()) {
        Log::Error("ScriptedRandom: no scripted draw left for Range(float); giving the minimum");
        return min;
    }
    Draw draw = draws_.front();
    draws_.pop_front();
    const float* value = std::get_if<float>(&draw);
    if (value == nullptr) {
        Log::Error("ScriptedRandom: Range(float) met a scripted integer draw; giving the minimum");
        return min;
    }
    // Written as a negation so that a NaN, which fails every comparison, also lands here; it
    // becomes the lower end.
    if (!(*value >= low && *value <= high)) {
        Log::Warning("ScriptedRandom: scripted float draw is outside the asked range; clamped");
        return std::clamp(*value == *value ? *value : low, low, high);
    }
    return *value;
}

float ScriptedRandom::Value() { return Range(0.0f, 1.0f); }

// ---- SystemRandom -------------------------------------------------------------------------

SystemRandom::SystemRandom() : engine_(ClockSeed()) {}

double SystemRandom::NextDouble() {
    // 53 random bits, so every double in [0, 1) on the 2^-53 grid is reachable and 1 is not.
    const std::uint32_t high = engine_() >> 5;  // 27 bits
    const std::uint32_t low = engine_() >> 6;   // 26 bits
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

int SystemRandom::Next() {
    for (;;) {
        // Takes 31 bits and draws again on 2147483647, the one value outside the promised range.
        const std::uint32_t value = engine_() >> 1;
        if (value != 0x7FFFFFFFu) return static_cast<int>(value);
    }
}

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) Log::Error("SystemRandom: Next(max) with a negative max " + std::to_string(maxExclusive));
    // A negative max becomes 0 here, so the other overload returns 0 without logging a second
    // time.
    return Next(0, std::max(maxExclusive, 0));
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        if (maxExclusive < minInclusive)
            Log::Error("SystemRandom: Next(min, max) with max " + std::to_string(maxExclusive) + " below min " +
                       std::to_string(minInclusive));
        return minInclusive;
    }
    const auto span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    // Scales and truncates: for 10 and 15, a NextDouble of 0.5 gives 2.5, then 2, so 12. Each call
    // uses two engine outputs.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

}  // namespace Engine
