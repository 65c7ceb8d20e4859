/*
 * Checks matrices against independent results: positions worked out with quaternion and vector
 * arithmetic, products with the inverse, and hand-computed entries. The tests cover transforms
 * built from position, rotation and scale, general projective matrices, singular ones and the
 * orthographic projection. Near supplies tolerances where rounding is expected, and EXPECT_EQ is
 * used where the arithmetic should come out simple.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "math_expect.h"

namespace Engine {
namespace {

using Testing::Near;

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Ranges from the identity through uniform and uneven scales to a mirrored transform and a 90
// degree pitch, with positions up to 200 to show rounding error.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{3, -2, 5}, {0, 0, 90}, {2, 2, 2}},
    {{-1, 4, 0.5f}, {30, 45, 60}, {1, 3, 0.5f}},
    {{100, 200, -50}, {-20, 170, 5}, {-1, 1, 1}},  // mirrored
    {{0.1f, 0.2f, 0.3f}, {90, 0, 0}, {0.01f, 100, 1}},
};

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    const Vector3 points[] = {{1, 0, 0}, {0, 1, 0}, {2, -3, 4}};
    for (const TrsCase& c : kTrsCases) {
        Quaternion rotation = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_EQ(m.GetPosition(), c.position);
        for (const Vector3& p : points) {
            Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-3f)) << c.euler;
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-3f)) << c.euler;
            // MultiplyVector treats its input as a direction, so the expected value leaves out the
            // position.
            EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-3f)) << c.euler;
        }
        // The same as composing the three parts.
        Matrix4x4 composed = Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale);
        EXPECT_TRUE(Near(composed, m, 1e-4f)) << c.euler;
    }
}

TEST(Matrix4x4Test, InverseOfTrsGivesIdentityAndRoundTripsPoints) {
    for (const TrsCase& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inverse = m.inverse();
        EXPECT_TRUE(Near(m * inverse, Matrix4x4::identity(), 1e-4f)) << c.euler;
        EXPECT_TRUE(Near(inverse * m, Matrix4x4::identity(), 1e-4f)) << c.euler;
        // Three different coordinates, so a swapped axis or a lost sign would show.
        Vector3 p(7, -1, 2);
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f)) << c.euler;
    }
}

TEST(Matrix4x4Test, InverseOfAGeneralProjectiveMatrix) {
    // The bottom row is not 0, 0, 0, 1, so an inverse written just for move, rotate and scale
    // would fail here, and MultiplyPoint really has to divide by w.
    Matrix4x4 m({2, 1, 0, 0.5f}, {-1, 3, 2, 0}, {0, 1, 4, -1}, {5, 0, 1, 2});
    EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity(), 1e-5f));
    Vector3 p(1, 2, 3);
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
    EXPECT_NEAR(m.determinant(), (m.transpose()).determinant(), 1e-9);
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // A y scale of 0 makes one column all zeros, so the determinant is 0. The inverse is then the
    // zero matrix instead of infinities or NaN.
    Matrix4x4 flattened = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 0, 1});
    EXPECT_EQ(flattened.inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    Matrix4x4 repeatedColumn({1, 2, 3, 0}, {1, 2, 3, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    EXPECT_EQ(repeatedColumn.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, LayoutColumnsRowsAndTranspose) {
    Matrix4x4 m = Matrix4x4::identity();
    // Column 3 holds the translation, which is why GetPosition reads 4, 5, 6 back.
    m.SetColumn(3, {4, 5, 6, 1});
    EXPECT_EQ(m(0, 3), 4.0f);
    // Index 13 is row 1 + 4 * column 3.
    EXPECT_EQ(m[13], 5.0f);  // column-major index
    EXPECT_EQ(m.GetPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(m.GetRow(1), Vector4(0, 1, 0, 5));
    Matrix4x4 t = m.transpose();
    EXPECT_EQ(t.GetRow(3), Vector4(4, 5, 6, 1));
    EXPECT_EQ(t.transpose(), m);
    Vector4 v = m * Vector4(1, 1, 1, 0);  // w = 0: a direction ignores the translation
    EXPECT_EQ(v, Vector4(1, 1, 1, 0));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // w comes out as 2, so MultiplyPoint halves the result, while MultiplyPoint3x4 ignores the
    // bottom row.
    m(3, 3) = 2.0f;
    EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
    // With w at 0 there is nothing valid to divide by, and the point comes back undivided.
    m(3, 3) = 0.0f;
    EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(2, 4, 6));
}

TEST(Matrix4x4Test, OrthoMapsTheViewBoxOntoTheUnitCube) {
    // The view looks down negative z: the near distance 0.3 lies at z = -0.3 and maps to -1, the
    // far one maps to 1. The middle depth is (0.3 + 1000) / 2 = 500.15.
    Matrix4x4 ortho = Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 1000);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-8, -4.5f, -0.3f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({8, 4.5f, -1000}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, -500.15f}), {0, 0, 0}));
    EXPECT_TRUE(Near(ortho.inverse().MultiplyPoint({1, -1, 0}), {8, -4.5f, -500.15f}, 1e-3f));

    LogCapture log;
    // Left equals right, so the width is zero and the scale would divide by it; the call logs an
    // error and returns the identity.
    EXPECT_EQ(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), Matrix4x4::identity());
    EXPECT_TRUE(log.Contains("Ortho", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
