/*
 * Pins down the scalar helpers at the inputs where implementations tend to differ: rounding ties,
 * conversions out of int range, nearly equal floats, interpolation outside its range and angles
 * that cross 0 or 360. Table-driven cases print their input on failure. The comparisons are exact
 * except in the wrapping and angle test, which allows a few float steps.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(MathfTest, RoundsHalfToEven) {
    struct Case {
        float value;
        float rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 0.49999997 and 2.5000002 lie
    // right beside a tie; adding 0.5 and flooring would wrongly turn the first into 1, because the
    // sum itself rounds up.
    const Case cases[] = {
        {0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, 0.0f},       {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {0.49999997f, 0.0f}, {2.5000002f, 3.0f}, {-3.7f, -4.0f}, {1e9f, 1e9f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(MathfTest, IntegerConversionsFloorCeilAndSaturateToIntMin) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Out of range and NaN give INT_MIN, as the managed runtime's conversion does on x86.
    const int intMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::RoundToInt(3e9f), intMin);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), intMin);
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), intMin);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), intMin);
    // This one is in range: it is INT_MIN itself, so the valid result equals the out-of-range
    // marker.
    EXPECT_EQ(Mathf::RoundToInt(-2147483648.0f), intMin);
    EXPECT_EQ(Mathf::RoundToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
}

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorOfEightEpsilons) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance grows with the values: at 1e6 a gap of 0.5 passes and 2 fails, while near 1 a
    // gap of 0.00001 already fails. Near zero the fixed floor takes over, and 7 epsilons fall
    // under its 8.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, 1e-40f, false},  // a denormal far above the floor
        {-1e-3f, 1e-3f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Epsilon is the smallest positive float, not the much larger spacing of floats near 1, so
    // half of it rounds to zero.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(MathfTest, InterpolationClampsWhereTheNameSaysSo) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // The ends may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The step of 3 is longer than the remaining 2, so it stops at the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 1.0f), 4.0f);
    EXPECT_EQ(Mathf::Clamp(15, 0, 10), 10);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    // Zero counts as positive, whichever sign bit it carries.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, 7.0f, -1.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({}), 0.0f);
}

TEST(MathfTest, WrapsAndAngleHelpers) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // PingPong climbs to the length and falls back, so 3 over a length of 2 gives 1. DeltaAngle
    // stays above -180 and up to 180: 181 becomes 181 - 360 = -179, while -180 reads as 180.
    // LerpAngle clamps its fraction, so 2 acts as 1 and 10 - 20 gives -10. MoveTowardsAngle
    // returns the target as given once it is within the step, hence 10 and not 370.
    const Case cases[] = {
        {"Repeat(-1, 3)", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat(7.5, 2.5)", Mathf::Repeat(7.5f, 2.5f), 0.0f},
        {"PingPong(1.5, 2)", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong(3, 2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong(5, 2)", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle(0, -180)", Mathf::DeltaAngle(0.0f, -180.0f), 180.0f},
        {"DeltaAngle(0, 181)", Mathf::DeltaAngle(0.0f, 181.0f), -179.0f},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        // The short way round, and not wrapped back into [0, 360).
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(10, 350, 2)", Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(350, 10, 30)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

}  // namespace
}  // namespace Engine
