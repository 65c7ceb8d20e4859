/*
 * Checks rotations mainly by what they do to vectors, since a quaternion and its negative describe
 * the same turn and several sets of angles can describe one rotation. SameRotation makes that
 * comparison, and Near compares angles where the exact reading matters. The tests cover the order
 * and direction of Euler turns, reading angles back, inverses, equality and interpolation.
 * Quaternions that are not of unit length are included on purpose.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

// Builds the reference from single-axis turns. The rightmost factor acts on the vector first, so z
// is written last.
Quaternion ComposedZThenXThenY(const Vector3& e) {
    return Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
           Quaternion::AngleAxis(e.z, Vector3::forward());
}

bool InRange(const Vector3& e) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated range test so that NaN, for which both comparisons are false, also
        // counts as out of range.
        if (!(e[i] >= 0.0f && e[i] < 360.0f)) return false;
    }
    return true;
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 cases[] = {{90, 0, 90}, {30, 45, 60}, {-20, 200, 10}, {90, 30, 0}, {0, 0, 0}};
    for (const Vector3& e : cases) EXPECT_TRUE(SameRotation(Quaternion::Euler(e), ComposedZThenXThenY(e))) << e;
    // z first: the right axis turns up, then the x turn tips it to forward.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward()));
}

TEST(QuaternionTest, RotatesVectorsLeftHanded) {
    struct Case {
        Vector3 euler, input, output;
    };
    // These fix the direction of positive turns: z takes right to up, y takes forward to right,
    // and x takes forward to down.
    const Case cases[] = {
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 180}, Vector3(1, 2, 3), Vector3(-1, -2, 3)},
        {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output)) << c.euler;
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set, read;
    };
    // Negative angles gain a full turn, so -30 reads as 330, and 450 loses one and reads as 90. An
    // x of 120 becomes 180 - 120 = 60 with y and z turned by 180.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}},        {{0, 0, -90}, {0, 0, 270}},     {{0, 0, 450}, {0, 0, 90}},
        {{0, 0, 180}, {0, 0, 180}},      {{-30, 0, 0}, {330, 0, 0}},     {{0, -45, 0}, {0, 315, 0}},
        {{30, 45, 60}, {30, 45, 60}},    {{10, 200, 300}, {10, 200, 300}}, {{-80, -170, -10}, {280, 190, 350}},
        {{89, 10, 20}, {89, 10, 20}},    {{0, 0, 0}, {0, 0, 0}},
        // x beyond 90 reads back as the equivalent with x in [-90, 90].
        {{180, 0, 0}, {0, 180, 180}},    {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases) {
        Vector3 read = Quaternion::Euler(c.set).eulerAngles();
        EXPECT_TRUE(Near(read, c.read, 1e-3f)) << "set " << c.set;
        EXPECT_TRUE(InRange(read)) << read;
    }
}

TEST(QuaternionTest, ZOnlyRotationsRoundTripExactlyEnoughFor2D) {
    // 2D game code reads eulerAngles().z back and compares it; x and y must stay 0, not 360.
    for (float z = -720.0f; z <= 720.0f; z += 7.5f) {
        // The step of 7.5 is exact in binary, so the loop lands precisely on the quarter turns and
        // on both ends.
        Vector3 read = Quaternion::Euler(0, 0, z).eulerAngles();
        float expected = Mathf::Repeat(z, 360.0f);
        // Compares through DeltaAngle because a reading just under 360 is close to an expected 0,
        // although the plain difference is large.
        EXPECT_NEAR(Mathf::DeltaAngle(read.z, expected), 0.0f, 1e-3f) << z;
        // Exact on purpose: a tiny negative rounding error would wrap to almost 360.
        EXPECT_EQ(read.x, 0.0f) << z;
        EXPECT_EQ(read.y, 0.0f) << z;
        EXPECT_TRUE(InRange(read)) << z;
    }
}

TEST(QuaternionTest, GimbalLockedAnglesStillDescribeTheRotation) {
    // With x at 90 or -90 (270 is the same as -90), y and z turn about one axis, so different
    // pairs give the same rotation. The rotation is compared, not the angles.
    const Vector3 cases[] = {{90, 30, 45}, {-90, 30, 45}, {270, 10, 0}, {90, 0, 0}};
    for (const Vector3& e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 read = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q, 1e-3f)) << e << " read " << read;
        EXPECT_TRUE(InRange(read)) << read;
    }
    // Exactly at the pole both usual atan2 pairs are (0, 0); the turn must still come out.
    Quaternion pitchedAndTurned(0.5f, 0.5f, -0.5f, 0.5f);  // Euler(90, 90, 0) without rounding
    // At the pole the whole turn is reported in y, and z reads 0.
    EXPECT_TRUE(Near(pitchedAndTurned.eulerAngles(), Vector3(90, 90, 0), 1e-4f));
}

TEST(QuaternionTest, EulerAnglesOfAnUnnormalisedQuaternion) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // Doubling every component keeps the rotation but makes the length 2, which eulerAngles must
    // divide out. An all-zero quaternion has no rotation to read and gives zero angles.
    Quaternion doubled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
    EXPECT_TRUE(Near(doubled.eulerAngles(), Vector3(30, 45, 60), 1e-3f));
    EXPECT_EQ(Quaternion(0, 0, 0, 0).eulerAngles(), Vector3::zero());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, -70, 130);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    Vector3 p(1.5f, -2.0f, 4.0f);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p));
    // A drifted length still inverts.
    Quaternion longer(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
    Quaternion product = longer * Quaternion::Inverse(longer);
    // With length 3, merely flipping the signs of x, y and z would leave w at 9; the inverse also
    // has to divide by the squared length.
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(QuaternionTest, AngleAxisAngleAndEquality) {
    // The axis has length 2, so AngleAxis must normalise it. A zero axis cannot be normalised and
    // yields the identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3(0, 0, 2)), Quaternion::Euler(0, 0, 90)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 90)), 90.0f, 1e-3f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // Angle ignores the overall sign, unlike the equality test.
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    // Equality uses the signed dot product, as the usual engine: -q is "different".
    EXPECT_NE(q, negated);
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

TEST(QuaternionTest, InterpolationTakesTheShortArcAndClamps) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 0, 90);
    // The same end rotation with the opposite sign. Without a sign flip, interpolation would take
    // the 270 degree way round and be at -135 halfway instead of 45.
    Quaternion toNegated(-to.x, -to.y, -to.z, -to.w);
    Quaternion half = Quaternion::Euler(0, 0, 45);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, toNegated, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, toNegated, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    // Without clamping, 2 carries on past the end to twice the 90 degree turn.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 0, 180)));
    // Equal ends have no angle between them, so the usual division by its sine would be 0 / 0.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(to, to, 0.3f), to));
    // The limit is in degrees: 30 of the 90 are covered.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 0, 30)));
}

}  // namespace
}  // namespace Engine
