#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/curves/animation_curve.h"
#include "engine/curves/gradient.h"
#include "engine/json/json_full_profile.h"

namespace Engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Hermite values worked out by hand: h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s,
// h01 = -2s^3 + 3s^2, h11 = s^3 - s^2, v = h00 v0 + h10 dt out0 + h01 v1 + h11 dt in1.
TEST(AnimationCurve, EvaluatesHermiteSegmentsFromTheTangents) {
    const AnimationCurve rise{Keyframe(0, 0, 0, 1), Keyframe(2, 4, 0, 0)};
    EXPECT_FLOAT_EQ(rise.Evaluate(1.0f), 2.25f);    // 0.125 * 2 * 1 + 0.5 * 4
    EXPECT_FLOAT_EQ(rise.Evaluate(0.5f), 0.90625f); // 0.140625 * 2 + 0.15625 * 4
    const AnimationCurve hump{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, -1), Keyframe(3, 0, 0, 0)};
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 0.25f);  // 0.5 - 0.125 * 2
    EXPECT_FLOAT_EQ(hump.Evaluate(2.0f), 0.25f);  // 0.5 + 0.125 * 2 * -1
    EXPECT_FLOAT_EQ(hump.Evaluate(1.0f), 1.0f);   // on a key
}

TEST(AnimationCurve, EndsClampAndDegenerateCurvesStaySound) {
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 3);
    EXPECT_FLOAT_EQ(line.Evaluate(-5.0f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(9.0f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.5f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(3, 7)}.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    // An infinite tangent holds the value until the next key: a step.
    const AnimationCurve step{Keyframe(0, 0, 0, kInf), Keyframe(1, 1, kInf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, FactoriesAndWrapModes) {
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 0.4f).Evaluate(0.7f), 0.4f);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    line.SetPostWrapMode(CurveWrapMode::Loop);
    EXPECT_FLOAT_EQ(line.Evaluate(2.25f), 0.25f);
    line.SetPostWrapMode(CurveWrapMode::PingPong);
    EXPECT_FLOAT_EQ(line.Evaluate(1.25f), 0.75f);
    line.SetPreWrapMode(CurveWrapMode::PingPong);
    EXPECT_FLOAT_EQ(line.Evaluate(-0.25f), 0.25f);
}

TEST(AnimationCurve, WeightedKeysBendTheSegment) {
    // Weights of one third are the plain Hermite segment.
    const AnimationCurve plain{Keyframe(0, 0, 0, 1), Keyframe(1, 2, 3, 0)};
    const AnimationCurve thirds{Keyframe(0, 0, 0, 1, 1.0f / 3, 1.0f / 3), Keyframe(1, 2, 3, 0, 1.0f / 3, 1.0f / 3)};
    for (float t : {0.1f, 0.4f, 0.8f}) EXPECT_NEAR(thirds.Evaluate(t), plain.Evaluate(t), 1e-5f);
    // Flat tangents with zero weights: the Bezier's x and y both run 3u^2 - 2u^3, a straight line.
    const AnimationCurve straight{Keyframe(0, 0, 0, 0, 0, 0), Keyframe(1, 1, 0, 0, 0, 0)};
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedWhenEdited) {
    LogCapture log;
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99)};  // a duplicate time is dropped
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[1].value, 20.0f);
    EXPECT_TRUE(log.Contains("dropped 1", LogLevel::Warning));

    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 11)), -1);  // a key already sits there
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 5)), 0);  // time taken: keeps its own
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[0].value, 5.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    curve.RemoveKey(9);
    EXPECT_TRUE(log.Contains("no key at index 9", LogLevel::Error));

    // A key added by value follows the curve's slope there.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 4, 8);
    const int index = line.AddKey(2.0f, 4.0f);
    EXPECT_NEAR(line[index].inTangent, 2.0f, 1e-3f);
    EXPECT_NEAR(line.Evaluate(1.0f), 2.0f, 1e-3f);
}

// A data asset holding a curve and a gradient.
struct Effect {
    AnimationCurve curve;
    Gradient colors;
    float speed = 1.0f;
};
MZ_JSON_RECORD(Effect, curve, colors, speed)

TEST(CurveJson, CurvesAndGradientsRoundTripInsideRecords) {
    Effect effect;
    effect.curve = AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 2, 3, 0)};
    effect.curve.SetPostWrapMode(CurveWrapMode::Loop);
    effect.colors = Gradient({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}},
                             GradientMode::Fixed);
    const std::string text = FullJson::ToJson(effect);
    EXPECT_NE(text.find("\"keys\":[{\"time\":0.0,\"value\":0.0,\"inTangent\":0.0,\"outTangent\":1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"colorKeys\":[{\"color\":{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":1.0},\"time\":0.0}"), std::string::npos)
        << text;
    auto back = FullJson::FromJson<Effect>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->curve, effect.curve);
    EXPECT_EQ(back->colors, effect.colors);
}

TEST(CurveJson, ReadingSortsKeysAndRefusesBadFields) {
    auto curve = FullJson::FromJson<AnimationCurve>(R"({"keys":[{"time":1,"value":5},{"time":0,"value":1}]})");
    ASSERT_TRUE(curve);
    EXPECT_EQ((*curve)[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve->Evaluate(2.0f), 5.0f);

    LogCapture log;
    Effect effect;
    EXPECT_FALSE(FullJson::Populate(R"({"speed":3,"curve":{"keys":[{"time":"soon"}]}})", effect));
    EXPECT_EQ(effect.speed, 1.0f);  // the whole read failed
    EXPECT_TRUE(log.Contains("time", LogLevel::Error));
    EXPECT_FALSE(FullJson::Populate(R"({"colors":[1,2]})", effect));
}

TEST(Gradient, BlendsAndHoldsColourAndAlphaApart) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
    const Gradient fade({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(fade.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.75f));
    EXPECT_EQ(fade.Evaluate(-1.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(fade.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));

    // Keys given out of order; alpha keys at their own times.
    const Gradient bands({{Color::blue(), 1.0f}, {Color::red(), 0.5f}}, {{0.2f, 0.0f}, {1.0f, 0.8f}},
                         GradientMode::Fixed);
    EXPECT_EQ(bands.Evaluate(0.2f), Color(1.0f, 0.0f, 0.0f, 1.0f));   // the key at or after it: red, alpha 1
    EXPECT_EQ(bands.Evaluate(0.5f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(bands.Evaluate(0.6f), Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(bands.Evaluate(0.0f), Color(1.0f, 0.0f, 0.0f, 0.2f));
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace Engine
