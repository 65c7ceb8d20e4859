#pragma once

#include <array>
#include <ostream>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace Engine {

// A 4x4 float matrix acting on column vectors (p' = M * p), stored column-major:
// element (row, column) is m[column * 4 + row], and operator[] takes that index.
// Default-constructed it is all zero, as the usual engine's; use identity().
struct Matrix4x4 {
    std::array<float, 16> m{};

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Out-of-range indices are the caller's fault; they are masked into range rather than
    // read past the array.
    constexpr float operator()(int row, int column) const { return m[Index(row, column)]; }
    constexpr float& operator()(int row, int column) { return m[Index(row, column)]; }
    constexpr float operator[](int index) const { return m[static_cast<unsigned>(index) & 15u]; }
    constexpr float& operator[](int index) { return m[static_cast<unsigned>(index) & 15u]; }

    constexpr Vector4 GetColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }
    constexpr void SetColumn(int column, const Vector4& v) {
        (*this)(0, column) = v.x;
        (*this)(1, column) = v.y;
        (*this)(2, column) = v.z;
        (*this)(3, column) = v.w;
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetRow(int row, const Vector4& v) {
        (*this)(row, 0) = v.x;
        (*this)(row, 1) = v.y;
        (*this)(row, 2) = v.z;
        (*this)(row, 3) = v.w;
    }
    // The translation part (the last column).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Translation, then rotation, then scale, applied to a point in the reverse order:
    // scale first, rotate, then move.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position) {
        return TRS(position, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(const Quaternion& rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }
    // An orthographic projection onto the [-1, 1] cube, z looking down the negative axis as
    // a camera's view space does. A zero-sized box logs an error and gives the identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The general inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
        }
        return result;
    }
    double determinant() const;
    bool isIdentity() const { return *this == identity(); }

    // A point through the full projective transform, divided by the resulting w (left
    // undivided when w is 0).
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        Vector3 r = MultiplyPoint3x4(p);
        float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (w == 0.0f) return r;
        return {r.x / w, r.y / w, r.z / w};
    }
    // A point through an affine transform (the last row is taken as 0 0 0 1).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // A direction: rotation and scale only, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
                result(row, column) = sum;
            }
        }
        return result;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }
    // Column by column with Vector4's approximate equality, as the usual engine.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int column = 0; column < 4; ++column) {
            if (a.GetColumn(column) != b.GetColumn(column)) return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    static constexpr std::size_t Index(int row, int column) {
        return (static_cast<unsigned>(column) & 3u) * 4u + (static_cast<unsigned>(row) & 3u);
    }
};

// Rows on separate lines, for test failure messages.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

}  // namespace Engine
