/*
 * Builds transform and projection matrices, and computes determinants, inverses and printed text
 * for them. The determinant and the inverse both start from one set of 2x2 minors, worked out in
 * double and narrowed to float only when the inverse is stored. Failure is reported through the
 * returned matrix: Ortho falls back to the identity after logging, while inverse gives the zero
 * matrix silently.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

#include "engine/core/log.h"

namespace Engine {

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c), shared by the
// determinant and the adjugate. Computed in double: the inverse of a deep transform chain
// loses visible precision in float.
struct Minors {
    // Both arrays index column pairs in the same order: 01, 02, 03, 12, 13, 23. The signs and
    // indices in Determinant and inverse depend on it.
    double s[6];
    double c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
    // Widens before multiplying, so the products and differences below are not rounded to float.
    auto e = [&a](int row, int column) { return static_cast<double>(a(row, column)); };
    Minors r{};
    r.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    r.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    r.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    r.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    r.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    r.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    r.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    r.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    r.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    r.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    r.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    r.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    return r;
}

double Determinant(const Minors& n) {
    // Expansion along the top two rows: each s[i] is paired with c[5 - i], the minor over the
    // other two columns. For a diagonal of 2, 2, 2, 1 only s[0] * c[5] = 4 * 2 = 8 remains.
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
           n.s[5] * n.c[0];
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Quaternion& q = rotation;
    // The rotation is used as given, without normalising, so a quaternion that is not of unit
    // length distorts the axes. A quarter turn about z has z = w = 0.7071, making zz and wz 1, and
    // the first column becomes (0, 1, 0): x turns onto y.
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // The columns are the rotated axes, each stretched by its scale; the same entries as
    // Quaternion * Vector3 so a TRS point and a rotated vector agree to the last bit.
    return {{(1.0f - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x, 0.0f},
            {(xy - wz) * scale.y, (1.0f - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0.0f},
            {(xz + wy) * scale.z, (yz - wx) * scale.z, (1.0f - (xx + yy)) * scale.z, 0.0f},
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    float width = right - left;
    float height = top - bottom;
    float depth = zFar - zNear;
    // Each extent is a divisor below. A negative one is accepted and mirrors that axis.
    if (width == 0.0f || height == 0.0f || depth == 0.0f || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(depth)) {
        Log::Error("Matrix4x4::Ortho: the view box has no size; using the identity");
        return identity();
    }
    Matrix4x4 result = identity();
    // Scale and offset together map the box edges to -1 and 1. With left 0 and right 800 the scale
    // is 0.0025 and the offset -1, so x = 800 lands on 1.
    result(0, 0) = 2.0f / width;
    result(1, 1) = 2.0f / height;
    result(2, 2) = -2.0f / depth;
    result(0, 3) = -(right + left) / width;
    result(1, 3) = -(top + bottom) / height;
    result(2, 3) = -(zFar + zNear) / depth;
    return result;
}

double Matrix4x4::determinant() const { return Determinant(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    Minors n = ComputeMinors(*this);
    double det = Determinant(n);
    // Only an exact zero counts as singular, so a nearly singular matrix still yields a very large
    // inverse. A NaN or infinite determinant also ends here.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double* s = n.s;
    const double* c = n.c;
    auto e = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
    // The adjugate, already transposed, so it is divided entry by entry without swapping indices.
    // The first two columns draw on the bottom-row minors c, the last two on the top-row minors s.
    double adj[4][4] = {
        {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3], -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
         e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3], -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
        {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1], e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
         -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1], e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
        {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0], -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
         e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0], -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
        {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0], e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
         -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0], e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        // For the diagonal 2, 2, 2, 1 the first entry is 4 / 8 = 0.5.
        for (int column = 0; column < 4; ++column) result(row, column) = static_cast<float>(adj[row][column] / det);
    }
    return result;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        if (row > 0) os << '\n';
        // Storage is column-major, so a printed row has to be gathered through GetRow.
        Vector4 r = matrix.GetRow(row);
        MathDetail::WriteTuple(os, r.x, r.y, r.z, r.w);
    }
    return os;
}

}  // namespace Engine
