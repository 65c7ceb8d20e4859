/*
 * Covers two seeded generators, the static facade that forwards to whichever source is installed,
 * and a scripted source that hands out prepared draws. Sequences are checked by running twins from
 * the same seed side by side, so an extra or missing draw in one would shift what follows. Bounds
 * are sampled thousands of times, while the rare end values of the float draw are reached by
 * setting the state by hand. Misuse is observed through the captured log as well as the returned
 * value.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

// Advances the caller's generator, so a second call gives the next block of the sequence and not
// the same one.
std::vector<std::uint32_t> Draws(EngineRandom& random, int count) {
    std::vector<std::uint32_t> result;
    for (int i = 0; i < count; ++i) result.push_back(random.NextUInt());
    return result;
}

TEST(EngineRandomTest, SeedAndStateReproduceTheSequence) {
    EngineRandom a(42), b(42), c(43);
    EXPECT_EQ(Draws(a, 8), Draws(b, 8));
    EXPECT_NE(Draws(a, 8), Draws(c, 8));

    const EngineRandom::State saved = a.GetState();
    const auto next = Draws(a, 8);
    // The seed 0 has no effect on the result, since SetState replaces the whole state.
    EngineRandom resumed(0);
    resumed.SetState(saved);
    EXPECT_EQ(Draws(resumed, 8), next);

    a.InitState(42);
    EngineRandom fresh(42);
    EXPECT_EQ(Draws(a, 8), Draws(fresh, 8));

    LogCapture log;
    // The empty braces make an all-zero state, which is refused with a warning and replaced by the
    // state that seed 0 gives.
    resumed.SetState({});
    EXPECT_EQ(resumed.GetState(), EngineRandom(0).GetState());
    EXPECT_TRUE(log.Contains("all-zero", LogLevel::Warning));
}

TEST(EngineRandomTest, IntegerRangeExcludesTheMaximum) {
    struct Case {
        int min, max;
    };
    EngineRandom random(7);
    // INT_MIN to INT_MAX spans 2^32 - 1 values, more than an int can count, and the ranges of
    // width one, such as -5 to -4, allow only their minimum.
    for (const Case c : {Case{0, 1}, Case{0, 10}, Case{-3, 3}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX},
                         Case{-5, -4}}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(0, 10));
    EXPECT_EQ(seen.size(), 10u);

    // An empty or reversed range gives the minimum and leaves the state alone.
    const auto state = random.GetState();
    for (const Case c : {Case{5, 5}, Case{7, 3}, Case{INT_MAX, INT_MIN}}) EXPECT_EQ(random.Range(c.min, c.max), c.min);
    EXPECT_EQ(random.GetState(), state);
}

TEST(EngineRandomTest, FloatRangeAndValueIncludeBothEnds) {
    EngineRandom random(0);
    // Hand-made states whose next draw has the 23 value bits all clear, then all set.
    random.SetState({0, 1, 0, 0});
    EXPECT_EQ(random.Value(), 0.0f);
    random.SetState({0, 1, 0, 0x7FFFF0});
    EXPECT_EQ(random.Value(), 1.0f);
    random.SetState({0, 1, 0, 0});
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
    random.SetState({0, 1, 0, 0x7FFFF0});
    // The comparison is exact, so rounding while scaling must not miss either end.
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);

    struct Case {
        float min, max;
    };
    random.InitState(3);
    // Unlike the integer form, a reversed float range is used as it stands: 5 to 1 yields values
    // between 1 and 5, hence the sorted bounds below.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 2.5f}, Case{5.0f, 1.0f}, Case{2.0f, 2.0f}, Case{1e-6f, 2e-6f}}) {
        const float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = random.Range(c.min, c.max);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
        }
    }
}

TEST(RandomTest, FacadeUsesTheInstalledSourceAndTheSeededDefault) {
    Random::InitState(42);
    EngineRandom reference(42);
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(Random::value(), reference.Value());

    ScriptedRandom scripted{3, 0.25f};
    Random::SetSource(&scripted);
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::value(), 0.25f);
    Random::SetSource(nullptr);
    EXPECT_EQ(&Random::Source(), &Random::Default());
    // The default source did not advance while the scripted one was installed, so the reference is
    // still in step with it.
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
}

TEST(ScriptedRandomTest, HandsOutDrawsInOrderAndFallsBackLoudly) {
    // Integer and float draws share one queue, and PushInt below adds to its end.
    ScriptedRandom random{4, 0.5f, 12, 2.0f, 1.5f};
    random.PushInt(-1);
    EXPECT_EQ(random.Range(7, 7), 7);  // no draw used, as the engine uses none
    EXPECT_EQ(random.Range(0, 10), 4);

    LogCapture log;
    EXPECT_EQ(random.Range(1.0f, 3.0f), 1.0f);  // 0.5 clamped into [1, 3]
    EXPECT_EQ(random.Range(0, 10), 9);  // 12 clamped below the exclusive maximum
    EXPECT_TRUE(log.Contains("outside", LogLevel::Warning));
    EXPECT_EQ(random.Value(), 1.0f);     // 2.0 clamped
    // The mismatched 1.5 is used up and the minimum returned, so the next call gets the -1.
    EXPECT_EQ(random.Range(0, 5), 0);    // a float draw where an integer was asked
    EXPECT_TRUE(log.Contains("float draw", LogLevel::Error));
    EXPECT_EQ(random.Range(-3, 3), -1);
    EXPECT_EQ(random.Remaining(), 0u);

    log.Clear();
    // With the queue empty, a range gives its minimum and Value() gives 0, at one error a call.
    EXPECT_EQ(random.Range(2, 9), 2);
    EXPECT_EQ(random.Range(0.5f, 9.0f), 0.5f);
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(SystemRandomTest, SeededSequencesRepeatAndStayInBounds) {
    SystemRandom a(2024), b(2024);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    }

    struct Case {
        int min, max;
    };
    SystemRandom random(1);
    for (const Case c : {Case{0, 1}, Case{-10, 10}, Case{INT_MIN, INT_MAX}, Case{100, 103}}) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int v = random.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The width is computed in long long because INT_MAX - INT_MIN overflows int. Only narrow
        // ranges are checked for full coverage: -10 to 10 must show all 20 values.
        if (c.max - static_cast<long long>(c.min) <= 20) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        }
    }
    for (int i = 0; i < 3000; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(random.Next(), 0);
        ASSERT_LT(random.Next(5), 5);
    }

    LogCapture log;
    // An empty range is valid and stays silent; a negative maximum or a reversed range gives 0 or
    // the minimum and logs an error.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(random.Next(-1), 0);
    EXPECT_EQ(random.Next(9, 3), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace Engine
