#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "foundation/utilities/probability_calculator.h"

using Orvyn::Foundation::ProbabilityCalculator;

TEST(ProbabilityCalculatorTest, WalksTheWeightsWithOneDraw) {
    struct Case {
        std::vector<std::int32_t> weights;
        float draw;
        int expected;
    };
    const std::vector<Case> cases{
        {{0, 0, 5}, 0.0f, 2},  {{0, 0, 5}, 0.5f, 2}, {{0, 0, 5}, 1.0f, 2},  // r reaches the total: the last index
        {{1, 1}, 0.0f, 0},     {{1, 1}, 0.49f, 0},   {{1, 1}, 0.5f, 1},     // r = 1 is not below the first weight
        {{1, 1}, 1.0f, 1},     {{5, 0, 0}, 1.0f, 2},  // a zero weight wins only as the last one, on the maximum draw
        {{5, 0, 0}, 0.99f, 0}, {{0, 0, 0}, 0.3f, 2},  // all zero: the last entry
        {{3, 0, 7}, 0.3f, 2},                         // r = 3: past the first, the zero weight is skipped
        {{3, 0, 7}, 0.29f, 0}, {{7}, 0.6f, 0},
    };
    for (const Case& c : cases) {
        Engine::ScriptedRandom random{c.draw};
        EXPECT_EQ(ProbabilityCalculator::Calculate(c.weights, random), c.expected)
            << "draw " << c.draw << " over " << c.weights.size() << " weights";
    }
}

TEST(ProbabilityCalculatorTest, ZeroWeightsBeforeTheOnlyWeightAreNeverPicked) {
    Engine::EngineRandom random(1234);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ProbabilityCalculator::Calculate({0, 0, 5}, random), 2);
}

TEST(ProbabilityCalculatorTest, EmptyListHasNoIndex) {
    Engine::LogCapture log;
    EXPECT_EQ(ProbabilityCalculator::Calculate({}), -1);
    EXPECT_TRUE(log.Contains("Calculate of an empty list", Engine::LogLevel::Error));
}
