#pragma once

#include <ostream>

#include "engine/math/mathf.h"

namespace Engine {

// A 2D point or direction. Equality is approximate (squared distance below 1e-10), as the
// usual engine's, so positions that went through a transform still compare equal.
// Conversions to and from Vector3 live in vector3.h.
struct Vector2 {
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Index 0 is x, 1 is y; any other index reads 0 (and writes go nowhere).
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0.0f; }
    float& operator[](int index) {
        static thread_local float discard = 0.0f;
        if (index == 0) return x;
        if (index == 1) return y;
        discard = 0.0f;
        return discard;
    }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; zero for vectors shorter than kEpsilon.
    Vector2 normalized() const {
        float length = magnitude();
        return length > kEpsilon ? Vector2(x / length, y / length) : zero();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    void Scale(const Vector2& by) { x *= by.x; y *= by.y; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Counter-clockwise quarter turn.
    static constexpr Vector2 Perpendicular(const Vector2& direction) { return {-direction.y, direction.x}; }

    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        float dx = target.x - current.x;
        float dy = target.y - current.y;
        float sqrDistance = dx * dx + dy * dy;
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float distance = Mathf::Sqrt(sqrDistance);
        return {current.x + dx / distance * maxDistanceDelta, current.y + dy / distance * maxDistanceDelta};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(cosine) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive counter-clockwise from `from` to `to`, in [-180, 180].
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
        float sqrLength = vector.sqrMagnitude();
        if (sqrLength > maxLength * maxLength) {
            float length = Mathf::Sqrt(sqrLength);
            return {vector.x / length * maxLength, vector.y / length * maxLength};
        }
        return vector;
    }

    // Hidden friends: found only when a Vector2 is an operand, so a Vector3 never goes
    // through the 2D operators by conversion (and loses its z) without a cast.
    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // Component-wise, as the usual engine allows for 2D vectors.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    MathDetail::WriteTuple(os, v.x, v.y);
    return os;
}

}  // namespace Engine
