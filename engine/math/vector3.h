#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace Engine {

// A 3D point or direction in a left-handed space: x right, y up, z forward (into the
// screen). Equality is approximate, as Vector2's. Converts implicitly to Vector2 (z
// dropped) and from it (z = 0), as game code of the usual engine expects.
struct Vector3 {
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT: implicit on purpose
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT: implicit on purpose

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Index 0..2 is x, y, z; any other index reads 0 (and writes go nowhere).
    constexpr float operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0.0f;
    }
    float& operator[](int index) {
        static thread_local float discard = 0.0f;
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        discard = 0.0f;
        return discard;
    }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for vectors shorter than kEpsilon.
    Vector3 normalized() const {
        float length = magnitude();
        return length > kEpsilon ? Vector3(x / length, y / length, z / length) : zero();
    }
    void Normalize() { *this = normalized(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(const Vector3& by) { x *= by.x; y *= by.y; z *= by.z; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        float dx = target.x - current.x;
        float dy = target.y - current.y;
        float dz = target.z - current.z;
        float sqrDistance = dx * dx + dy * dy + dz * dz;
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float step = maxDistanceDelta / Mathf::Sqrt(sqrDistance);
        return {current.x + dx * step, current.y + dy * step, current.z + dz * step};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(cosine) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to`, signed by the side of `axis` their cross product is on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // The part of `vector` along `onNormal`; zero when the normal is zero.
    static constexpr Vector3 Project(const Vector3& vector, const Vector3& onNormal) {
        float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) return zero();
        float along = Dot(vector, onNormal) / sqrLength;
        return {onNormal.x * along, onNormal.y * along, onNormal.z * along};
    }
    static constexpr Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
        Vector3 along = Project(vector, planeNormal);
        return {vector.x - along.x, vector.y - along.y, vector.z - along.z};
    }
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y, factor * normal.z + direction.z};
    }
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
        float sqrLength = vector.sqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            float factor = maxLength / Mathf::Sqrt(sqrLength);
            return {vector.x * factor, vector.y * factor, vector.z * factor};
        }
        return vector;
    }

    // Hidden friends, as Vector2's: mixing a Vector2 and a Vector3 in one operator is
    // ambiguous, as it is in the usual engine; cast one side.
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // 3D vectors multiply component-wise through Scale only, as in the usual engine.
    friend Vector3 operator*(const Vector3& a, const Vector3& b) = delete;
    friend Vector3 operator/(const Vector3& a, const Vector3& b) = delete;
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    MathDetail::WriteTuple(os, v.x, v.y, v.z);
    return os;
}

}  // namespace Engine
