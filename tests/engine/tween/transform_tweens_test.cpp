/*
 * Plays tweens that move, turn, scale, punch, shake and carry a child transform along paths and
 * jumps, and reads its pose back after each step. The child sits under a parent at x = 10, so
 * mixing up world and local space gives wrong numbers. The path and jump tests put the parent at
 * the origin, where both spaces agree. The last test covers a null target and one destroyed while
 * its tweens run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

class TransformTweens : public EngineTest {
protected:
    Transform* parent = nullptr;
    Transform* t = nullptr;

    // The child starts at local zero, which is (10, 0, 0) in the world, and with scale 1. The
    // expected values below build on that.
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent")->transform();
        parent->SetPosition(Vector3(10, 0, 0));
        t = GameObject::Create("child", parent)->transform();
    }
};

TEST_F(TransformTweens, MoveScaleAndRotateTheirTransform) {
    // In world space x goes from 10 to 20, so half way is 15. Scale goes from 1 to 3, so half way
    // is 2.
    Tweens::Move(t, Vector3(20, 4, 0), 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(t, Vector3(0, 0, 90), 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(t->position(), Vector3(15, 2, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(t->localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // All three tweens have the transform as their target. Killing them leaves the pose half way,
    // and the local move below starts from there.
    EXPECT_EQ(Tweens::Kill(t), 3);

    Tweens::LocalMove(t, Vector3(0, 8, 0), 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(2.5f, 5, 0));  // from local (5, 2)
}

TEST_F(TransformTweens, AxisTweensLeaveTheOtherAxesFree) {
    // Two tweens write the same position in the same frames. Each may change only its own axis, or
    // one would undo the other's work.
    Tweens::LocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(t, -2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ScaleY(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(1.0);
    EXPECT_EQ(t->localPosition(), Vector3(4, -2, 0));
    EXPECT_EQ(t->localScale(), Vector3(1, 3, 1));
}

TEST_F(TransformTweens, RotateTakesTheShortWayUnlessToldOtherwise) {
    Tweens::LocalRotate(t, Vector3(0, 0, 270), 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(t->localEulerAngles().z, 315.0f, 1e-3f);  // -45 on the way to -90
    Tweens::Kill(t);
    // The kill leaves the rotation at 315 degrees, so it is cleared before the next case.
    t->SetLocalEulerAngles(Vector3::zero());
    // Counts OnUpdate calls, one for each frame, not degrees.
    float turned = 0.0f;
    // This mode keeps the full 720 degrees. At 0.25 s that is 180, and at 0.75 s it is 540, which
    // reads back as 180 again.
    Tweens::LocalRotate(t, Vector3(0, 0, 720), 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { turned += 1; });
    Step(0.25);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-3f);  // one and a half turns
    EXPECT_EQ(turned, 2.0f);
}

TEST_F(TransformTweens, PunchSwingsBothWaysAndEndsWhereItBegan) {
    // Vibrato 5 over 0.6 s: three swings (-0.17, +0.17 * 2/3, -0.17 / 3) and back, 0.15 s each.
    auto punch = Tweens::PunchScale(t, Vector3(-0.17f, -0.17f, -0.17f), 0.6f, 5, 1.0f);
    // Each step lands on the peak of a swing, where the scale is 1 plus that swing's offset: 0.83,
    // then about 1.113, then about 0.943.
    Step(0.15);
    EXPECT_NEAR(t->localScale().x, 0.83f, 1e-5f);
    Step(0.15);
    EXPECT_NEAR(t->localScale().x, 1.0f + 0.17f * 2.0f / 3.0f, 1e-5f);
    Step(0.15);
    EXPECT_NEAR(t->localScale().x, 1.0f - 0.17f / 3.0f, 1e-5f);
    Step(0.15);
    // Compared exactly: the punch must restore the start value without a leftover from rounding.
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(punch);

    // Elasticity 0 never crosses the start.
    Tweens::PunchPosition(t, Vector3(0, 1, 0), 1.0f, 4, 0.0f);
    // Twenty steps of 0.05 s cover the whole second and also sample between the peaks.
    for (int i = 0; i < 20; ++i) {
        Step(0.05);
        EXPECT_GE(t->localPosition().y, -1e-6f);
    }
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformTweens, CompletingARunningPunchPutsItBack) {
    // A start other than 1 tells a return to the original scale apart from a reset to one.
    t->SetLocalScale(Vector3(0.75f, 0.75f, 0.75f));
    auto punch = Tweens::PunchScale(t, Vector3(-0.17f, -0.17f, -0.17f), 0.6f, 5, 1.0f);
    Step(0.1);
    EXPECT_NE(t->localScale(), Vector3(0.75f, 0.75f, 0.75f));
    punch.Complete();
    EXPECT_EQ(t->localScale(), Vector3(0.75f, 0.75f, 0.75f));
}

TEST_F(TransformTweens, ShakeIsBoundedRepeatableAndSettles) {
    auto run = [this](int seed) {
        EngineRandom random(seed);
        // The seeded source is in place only while the shake is made, and is taken out before
        // `random` goes out of scope.
        Tweens::SetRandomSource(&random);
        t->SetLocalPosition(Vector3(1, 1, 0));
        Tweens::ShakePosition(t, 0.3f, 0.06f, 20, 90.0f, false, true, ShakeRandomnessMode::Full);
        Tweens::SetRandomSource(nullptr);
        std::vector<Vector3> seen;
        // Thirty steps of 0.01 s cover the full 0.3 s, so the check after the loop sees the
        // settled position.
        for (int i = 0; i < 30; ++i) {
            Step(0.01);
            const Vector3 offset = t->localPosition() - Vector3(1, 1, 0);
            EXPECT_LE(std::fabs(offset.x), 0.06f + 1e-6f);
            EXPECT_LE(std::fabs(offset.y), 0.06f + 1e-6f);
            EXPECT_EQ(offset.z, 0.0f);  // a single strength shakes the screen plane
            seen.push_back(t->localPosition());
        }
        EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));
        return seen;
    };
    const auto first = run(42);
    const auto again = run(42);
    const auto other = run(7);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Guards against a shake that does nothing, which would pass the bounds and the repeat check.
    EXPECT_NE(first[5], Vector3(1, 1, 0));
}

TEST_F(TransformTweens, ShakeSwingsFadeOutAndHarmonicOnesAlternate) {
    EngineRandom random(3);
    const Vector3 strength(1, 1, 0);
    auto faded = TweenDetail::ShakeOffsets(1.0f, strength, 10, 90.0f, true, ShakeRandomnessMode::Full, random);
    // Vibrato 10 over 1 s gives ten swings plus a closing zero. This is an ASSERT because the loop
    // below indexes the result.
    ASSERT_EQ(faded.size(), 11u);
    // The fade is linear by swing: length 1 for the first, 0.9 for the second and 0.1 for the
    // tenth.
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(faded[i].magnitude(), (10.0f - i) / 10.0f, 1e-5f);
    EXPECT_EQ(faded.back(), Vector3::zero());
    auto steady = TweenDetail::ShakeOffsets(1.0f, strength, 10, 90.0f, false, ShakeRandomnessMode::Harmonic, random);
    // Starts at 1 to compare each swing with the one before, and stops before the closing zero. As
    // the swings have length 1, their dot product is the cosine of the angle between them, at most
    // about -0.924 here.
    for (size_t i = 1; i < 10; ++i) {
        EXPECT_NEAR(steady[i].magnitude(), 1.0f, 1e-5f);
        // Each swing heads back within 180 +- 22.5 degrees of the last.
        EXPECT_LE(Vector3::Dot(steady[i], steady[i - 1]), -std::cos(22.5f * Mathf::Deg2Rad) + 1e-4f);
    }
    // Rotation shakes with one strength turn about z only.
    Tweens::ShakeRotation(t, 0.5f, 30.0f);
    Step(0.12);
    EXPECT_NEAR(t->localEulerAngles().x, 0.0f, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().y, 0.0f, 1e-4f);
}

TEST_F(TransformTweens, PathsRunThroughTheirPointsAtConstantSpeed) {
    parent->SetPosition(Vector3::zero());
    // The path begins at the current position, which is not listed. Its length is 1 + 1 = 2 over 2
    // s, so 0.5 s covers 0.5 units and 1.5 s ends half way up the second leg.
    Tweens::LocalPath(t, {Vector3(1, 0, 0), Vector3(1, 1, 0)}, 2.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(0.5f, 0, 0));
    Step(1.0);
    EXPECT_EQ(t->localPosition(), Vector3(1, 0.5f, 0));
    Step(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));

    t->SetLocalPosition(Vector3::zero());
    Tweens::Path(t, {Vector3(1, 0, 0), Vector3(1, 1, 0)}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    float closest = 1.0f, step = 0.0f;
    Vector3 previous = t->position();
    std::vector<float> steps;
    for (int i = 0; i < 100; ++i) {
        Step(0.01);
        // A frame covers roughly 0.02 units, so a sample can miss the waypoint by about half of
        // that even when the curve runs through it.
        closest = std::min(closest, Vector3::Distance(t->position(), Vector3(1, 0, 0)));
        step = Vector3::Distance(previous, t->position());
        steps.push_back(step);
        previous = t->position();
    }
    EXPECT_LT(closest, 0.02f);  // passes through the waypoint
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    const auto [low, high] = std::minmax_element(steps.begin(), steps.end());
    // Stepping the spline's own parameter evenly would not give even distances, so this needs
    // progress to be measured along the length.
    EXPECT_LT(*high - *low, 0.25f * *high);  // close to an even speed
}

TEST_F(TransformTweens, JumpsHopOnTheWay) {
    parent->SetPosition(Vector3::zero());
    // Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s with height 1 and a quarter of
    // the way covered.
    Tweens::Jump(t, Vector3(2, 0, 0), 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(t->position(), Vector3(0.5f, 1, 0));  // top of the first hop
    Step(0.25);
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));  // landing between hops
    Step(0.5);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
}

TEST_F(TransformTweens, MissingOrDestroyedTransforms) {
    LogCapture log;
    // Without a target the call returns an empty handle, and the chained SetEase must still work
    // on it.
    auto none = Tweens::Move(nullptr, Vector3::one(), 1.0f).SetEase(Ease::Linear);
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains("Tweens.Move: no target", LogLevel::Warning));
    EXPECT_FALSE(Tweens::ShakeScale(nullptr, 1.0f));

    auto move = Tweens::Move(t, Vector3(20, 0, 0), 1.0f);
    auto shake = Tweens::ShakePosition(t, 1.0f);
    Step(0.25);
    Destroy(t->gameObject());
    // The frame after the destruction ends both tweens. With no error logged, neither stumbled
    // over the missing transform.
    Step(0.25);
    EXPECT_FALSE(move);
    EXPECT_FALSE(shake);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Engine
