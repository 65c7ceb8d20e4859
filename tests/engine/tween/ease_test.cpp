/*
 * Checks the easing functions against one table of hand-worked values, first by calling
 * Easing::Evaluate directly and then by sampling a running tween in the frame loop. A wrong
 * formula shows up in both table tests, while a fault in how a tween applies its ease shows up
 * only in the second. The remaining tests cover shape parameters, unknown names, the default ease,
 * and eases given as a curve or a plain function.
 */
#include <gtest/gtest.h>

#include "engine/curves/animation_curve.h"
#include "engine/loop/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// Reference values worked out by hand from the textbook closed forms (back overshoot
// 1.70158; elastic amplitude 1, period 0.3, or 0.45 in-out; bounce 7.5625 / 2.75).
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},       {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},   {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},            {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},        {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},          {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},      {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},         {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},         {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},         {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},        {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},     {Ease::OutElastic, 0.25f, 0.9116117f},
    {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},       {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},       {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 0.3025f},        {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},  {Ease::InOutBounce, 0.75f, 0.8828125f},
};

TEST(Easing, MatchesTheClosedFormsAndPinsTheEnds) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f);
        // The ends are compared exactly, because a tween must land on its end value. The raw
        // InExpo form gives 2^-10, about 0.001, at t = 0, so this holds only if the ends are
        // pinned.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
    }
}

TEST(Easing, ParametersShapeBackAndElastic) {
    // Overshoot 0 turns back eases into cubics.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Amplitude 2, period 0.3: s = 0.3 / 2pi * asin(0.5) = 0.025; 2 * 2^-5 * sin(0.475 * 2pi / 0.3) + 1.
    const double expected = 2.0 * 0.03125 * std::sin(0.475 * 2.0 * 3.14159265358979 / 0.3) + 1.0;
    // The sine comes to -0.5, so the expected value is 0.0625 * -0.5 + 1 = 0.96875.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 2.0f, 0.3f), expected, 1e-6);
    LogCapture log;
    // An unknown name falls back to Linear and logs a warning that quotes it.
    EXPECT_EQ(Easing::FromName("Wobbly"), Ease::Linear);
    EXPECT_TRUE(log.Contains("Wobbly", LogLevel::Warning));
}

class TweenEase : public EngineTest {};

// The same values through a running tween of 0 to 10 over 1 s, sampled by the frame loop.
TEST_F(TweenEase, EveryEaseShapesATweenAtSampledTimes) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        // The last row's tween is still running, since t stays below 1, and its setter refers to a
        // `value` that has gone out of scope. The reset drops it before the next Step.
        ResetEngine();
        // No row expects -1, so a setter that is not called fails the check.
        float value = -1.0f;
        Tweens::To([&] { return 0.0f; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(c.ease);
        Step(c.t);
        EXPECT_NEAR(value, 10.0f * c.expected, 2e-5f);
    }
}

TEST_F(TweenEase, DefaultEaseIsOutQuadAndCanBeChanged) {
    float a = 0.0f, b = 0.0f;
    Tweens::To([] { return 0.0f; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    // The default is read when a tween is made, so this affects b and leaves a at OutQuad.
    Tweens::SetDefaultEase(Ease::InQuad);
    Tweens::To([] { return 0.0f; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.75f);  // kept the ease it was made with
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenEase, CustomCurvesAndFunctions) {
    float byCurve = 0.0f, byFunction = 0.0f;
    // The curve is read across its own time range: [0, 2] here.
    Tweens::To([] { return 0.0f; }, [&](float v) { byCurve = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
    Tweens::To([] { return 0.0f; }, [&](float v) { byFunction = v; }, 10.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    Step(0.5);
    EXPECT_FLOAT_EQ(byCurve, 10.0f);  // the curve's peak at time 1
    EXPECT_FLOAT_EQ(byFunction, 1.25f);
}

}  // namespace
}  // namespace Engine
