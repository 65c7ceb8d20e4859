#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace Engine {

// A rotation as a unit quaternion, in the usual engine's conventions: left-handed space,
// Euler angles in degrees applied z first, then x, then y (so Euler(x, y, z) equals
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)), and eulerAngles() read
// back with each angle in [0, 360) and x within [0, 90] or [270, 360).
// Default-constructed it is the identity (the usual engine's is all zero; nothing here
// relies on a zero quaternion).
struct Quaternion {
    // Two rotations whose dot product is above 1 - kEpsilon count as the same.
    static constexpr float kEpsilon = 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
        float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
        float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
        float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
        float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
        float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
        // The product qy * qx * qz written out.
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // Rotation by `degrees` about `axis` (normalised here); the identity for a zero axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 unit = axis.normalized();
        if (unit == Vector3::zero()) return identity();
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        float s = Mathf::Sin(half);
        return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
    }

    // Degrees, each component in [0, 360).
    Vector3 eulerAngles() const;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Conjugate over the squared norm, so it also inverts a quaternion that drifted from
    // unit length; a zero quaternion stays zero.
    static constexpr Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        if (n == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // The angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
    }

    static Quaternion Normalize(const Quaternion& q) {
        float length = Mathf::Sqrt(Dot(q, q));
        if (length < Mathf::Epsilon) return identity();
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, normalised; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
        float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        float u = 1.0f - t;
        float v = t * sign;
        return Normalize({a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v});
    }
    // Rotates `from` toward `to` by at most maxDegrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
        float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
    }

    // Applying rhs first, then lhs.
    friend constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    // Approximate, as the usual engine: q and -q (the same rotation) compare unequal.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    MathDetail::WriteTuple(os, q.x, q.y, q.z, q.w);
    return os;
}

namespace MathDetail {

// An angle in degrees wrapped into [0, 360), computed in double so the wrap does not
// round 359.99999 up to 360.
inline float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0) + 0.0;  // + 0.0 turns -0 into 0
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace MathDetail

inline Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries (row, column) of R = Ry * Rx * Rz, scaled by 2 / |q|^2 so a
    // quaternion that drifted from unit length still reads back its angles.
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n == 0.0) return Vector3::zero();
    double s = 2.0 / n;
    double m00 = 1.0 - s * (qy * qy + qz * qz);
    double m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz);
    double m11 = 1.0 - s * (qx * qx + qz * qz);
    double m12 = s * (qy * qz - qw * qx);
    double m20 = s * (qx * qz - qw * qy);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    // m12 = -sin(x), m10 = cos(x) sin(z), m11 = cos(x) cos(z), m02 = sin(y) cos(x), m22 = cos(y) cos(x).
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {MathDetail::WrapDegrees(ex * toDegrees), MathDetail::WrapDegrees(ey * toDegrees),
            MathDetail::WrapDegrees(ez * toDegrees)};
}

inline Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    if (dot < 0.0) {
        dot = -dot;
        sign = -1.0;
    }
    double wa, wb;
    if (dot > 0.9995) {
        // Nearly the same rotation: the sine ratio is unstable, a straight blend is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(dot);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return Normalize({static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

}  // namespace Engine
