#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <variant>

namespace Engine {

// Where game code draws its random numbers from. Use sites take one, so tests can
// script the draws (ScriptedRandom); by default they use Random::Source().
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [minInclusive, maxExclusive); min itself when max <= min.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float between min and max, both ends included.
    virtual float Range(float min, float max) = 0;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
};

// The engine's generator: xorshift128, seedable, with a state that can be saved and restored.
class EngineRandom final : public RandomSource {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Seeded from the clock.
    EngineRandom();
    explicit EngineRandom(int seed) { InitState(seed); }

    // The same seed always gives the same sequence.
    void InitState(int seed);
    State GetState() const { return state_; }
    // The all-zero state cannot move; it is replaced by the state of seed 0.
    void SetState(State state);

    std::uint32_t NextUInt();

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    State state_;
};

// The process-wide default source. Main thread only.
struct Random {
    static int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float value() { return Source().Value(); }
    // Seeds the engine's own generator (also when another source is installed).
    static void InitState(int seed) { Default().InitState(seed); }

    static RandomSource& Source();
    // Installs a source (tests); nullptr goes back to the engine's generator. The caller keeps
    // the source alive while it is installed.
    static void SetSource(RandomSource* source);
    static EngineRandom& Default();
};

// For tests: hands out scripted draws in order. An integer draw answers Range(int, int), a
// float draw Range(float, float) and Value(). A draw outside the asked range is clamped into
// it with a warning; a missing or mismatched draw logs an error and gives the minimum (0 for
// Value). Range(int, int) with max <= min gives min without using a draw, as the engine does.
class ScriptedRandom final : public RandomSource {
public:
    using Draw = std::variant<int, float>;

    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<Draw> draws) : draws_(draws) {}

    void PushInt(int value) { draws_.emplace_back(value); }
    void PushFloat(float value) { draws_.emplace_back(value); }
    std::size_t Remaining() const { return draws_.size(); }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    std::deque<Draw> draws_;
};

// The runtime's general-purpose generator shape: seeded from the clock unless a seed is given
// (then fully deterministic on every platform; it wraps std::mt19937).
class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

    // [0, 2147483647).
    int Next();
    // [0, maxExclusive); 0 when max <= 0 (a negative max is logged).
    int Next(int maxExclusive);
    // [minInclusive, maxExclusive); min when max <= min (max < min is logged).
    int Next(int minInclusive, int maxExclusive);
    // [0, 1).
    double NextDouble();

private:
    std::mt19937 engine_;
};

}  // namespace Engine
