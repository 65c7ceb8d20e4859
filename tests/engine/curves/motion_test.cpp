/*
 * Checks the noise and damping functions by their numbers: noise over a grid and at awkward
 * inputs, damping stepped frame by frame towards a target. Each run of damping steps keeps its own
 * velocity variable, passed by reference, which carries the motion from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/curves/smooth_damp.h"
#include "engine/curves/smooth_noise.h"

namespace Engine {
namespace {

TEST(PerlinNoise, SmoothBoundedAndRepeatable) {
    float low = 1.0f, high = 0.0f;
    // The strides take x from -7 to about 27.4 and y from 3 to about 8.9, so negative coordinates
    // are sampled too.
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 20; ++j) {
            const float x = i * 0.173f - 7.0f, y = j * 0.311f + 3.0f;
            const float n = PerlinNoise(x, y);
            low = std::min(low, n);
            high = std::max(high, n);
            EXPECT_NEAR(PerlinNoise(x + 1e-3f, y), n, 0.01f);  // no jumps
        }
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.3f);  // it does move
    EXPECT_GT(high, 0.7f);
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, 8.0f), 0.5f);  // whole-number points
    EXPECT_EQ(PerlinNoise(1.37f, 2.5f), PerlinNoise(1.37f, 2.5f));
    // The pattern repeats every 256 units along x.
    EXPECT_NEAR(PerlinNoise(1.37f + 256.0f, 2.5f), PerlinNoise(1.37f, 2.5f), 1e-5f);
    EXPECT_FLOAT_EQ(PerlinNoise(NAN, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(1e30f, -1e30f), 0.5f);
}

TEST(SmoothDamp, OneStepMatchesTheSpringFormula) {
    // omega 2, x 0.2, decay 1 / (1 + x + 0.48x^2 + 0.235x^3); temp = -2; v = 4 decay; out = 10 - 12 decay.
    const double decay = 1.0 / (1.0 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008);
    float velocity = 0.0f;
    // Starting from rest, this lands near 0.173 with a velocity near 3.276.
    const float out = SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out, 10.0 - 12.0 * decay, 1e-5);
    EXPECT_NEAR(velocity, 4.0 * decay, 1e-5);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndHonoursMaxSpeed) {
    float x = 0.0f, v = 0.0f;
    float previous = x;
    for (int i = 0; i < 300; ++i) {
        x = SmoothDamp(x, 5.0f, v, 0.3f, 4.0f, 1.0f / 60.0f);
        EXPECT_LE(x, 5.0f);
        // At 4 units a second, one frame of 1/60 second may cover about 0.067 units.
        EXPECT_LE(x - previous, 4.0f / 60.0f + 1e-5f);
        previous = x;
    }
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    float still = 0.0f;
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, still, 0.3f, 4.0f, 0.0f), 1.0f);  // no time, no move
    EXPECT_EQ(still, 0.0f);

    Vector3 p(0, 0, 0), pv;
    for (int i = 0; i < 600; ++i) p = SmoothDamp(p, Vector3(3, -4, 0), pv, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(Vector3::Distance(p, Vector3(3, -4, 0)), 0.0f, 1e-3f);
    Vector2 q(0, 0), qv;
    // Speed 1 for half a second allows 0.5 units, though the target is 10 away.
    q = SmoothDamp(q, Vector2(10, 0), qv, 1.0f, 1.0f, 0.5f);
    EXPECT_LE(q.magnitude(), 0.5f + 1e-5f);
    EXPECT_GT(q.x, 0.0f);
}

}  // namespace
}  // namespace Engine
