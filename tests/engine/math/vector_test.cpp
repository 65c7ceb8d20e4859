/*
 * Checks the vector types twice: while compiling, where concepts ask whether an operator
 * expression is valid for a pair of types, and at run time, where known inputs meet hand-computed
 * results. A static assertion that fails stops the build, so an overload that compiles by accident
 * is caught before a test runs. The run-time checks mostly compare through the vectors' own
 * approximate equality, so the first test, which fixes its tolerance, underlies the others.
 */
#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "math_expect.h"

namespace Engine {
namespace {

using Testing::Near;

// A Vector3 must never reach Vector2's component-wise operators through the implicit
// conversion (silently losing z), and mixing the two in one operator stays ambiguous.
template <typename A, typename B>
concept Multipliable = requires(A a, B b) { a * b; };
template <typename A, typename B>
concept Divisible = requires(A a, B b) { a / b; };
template <typename A, typename B>
concept Addable = requires(A a, B b) { a + b; };

static_assert(Multipliable<Vector2, Vector2>);
static_assert(!Multipliable<Vector3, Vector3>);
static_assert(!Divisible<Vector3, Vector3>);
static_assert(!Addable<Vector2, Vector3>);
static_assert(!Multipliable<Vector4, Vector4>);
static_assert(Addable<Vector3, Vector3>);

TEST(VectorTest, EqualityIsApproximate) {
    // The two offsets bracket the tolerance: a gap of 5e-6 still counts as equal and one of 2e-5
    // does not.
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.0f + 5e-6f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.0f + 2e-5f, 1.0f));
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f + 5e-6f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0001f));
}

TEST(VectorTest, ConvertsBetween2DAnd3D) {
    Vector3 widened = Vector2(1.0f, 2.0f);
    EXPECT_EQ(widened.z, 0.0f);
    Vector2 narrowed = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(narrowed, Vector2(1.0f, 2.0f));
    Vector4 homogeneous = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(homogeneous.w, 0.0f);
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(VectorTest, NormalizingATinyVectorGivesZero) {
    EXPECT_EQ(Vector2(3.0f, 4.0f).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3(0.0f, 0.0f, -2.0f).normalized(), Vector3::back());
    // A length of 1e-6 is too short to give a direction, so the result is zero and not (1, 0, 0).
    // The component is compared exactly, because approximate equality would also accept an
    // untouched 1e-6 as zero.
    Vector3 tiny(1e-6f, 0.0f, 0.0f);
    tiny.Normalize();
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(Vector2(5e-6f, 0.0f).normalized().x, 0.0f);
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(VectorTest, Angles) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2(-1.0f, 1.0f)), 135.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // A zero vector has no direction; the angle is defined as 0 and not NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(2.0f, 0.0f, 0.0f), Vector3(-3.0f, 0.0f, 0.0f)), 180.0f);
    // The sign depends on the axis: right to up is +90 around forward, so around back it is -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::up(), Vector3::back()), -90.0f);
}

TEST(VectorTest, MoveTowardsClampMagnitudeAndProject) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    // The target is about 1.41 away, less than the step of 5, so the move lands on it without
    // overshooting.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1.0f, 1.0f, 0.0f), 5.0f), Vector3(1.0f, 1.0f, 0.0f));
    // A negative step moves away from the target.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 4.0f), -1.0f), Vector2(0.0f, -1.0f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6.0f, 8.0f), 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(1.0f, 0.0f, 0.0f), 5.0f), Vector3(1.0f, 0.0f, 0.0f));
    // The dot product 8 over the squared length 4 gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 5.0f), Vector3::zero()), Vector3::zero());
    // Lerp clamps the factor 2 to 1; the unclamped form below runs past the end.
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one(), 0.0f));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2), 0.0f));
}

TEST(VectorTest, ComponentWiseHelpersAndIndexing) {
    EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, 5.0f), Vector2(8.0f, 15.0f));
    EXPECT_EQ(Vector3::Scale(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 0.5f, -1.0f)), Vector3(2.0f, 1.0f, -3.0f));
    EXPECT_EQ(Vector3::Min(Vector3(1.0f, 5.0f, -1.0f), Vector3(2.0f, 4.0f, -2.0f)), Vector3(1.0f, 4.0f, -2.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 7.0f;
    v[3] = 9.0f;  // out of range: ignored
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 7.0f));
    // Reading out of range gives 0, on either side.
    EXPECT_EQ(v[-1], 0.0f);
    EXPECT_EQ(v[3], 0.0f);
}

}  // namespace
}  // namespace Engine
