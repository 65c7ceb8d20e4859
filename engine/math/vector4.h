/*
 * A four-component float vector whose arithmetic treats w exactly like x, y and z. Lengths, dot
 * products, blends and comparisons therefore all include w, and nothing here divides by it. Lerp
 * clamps t and hands over to LerpUnclamped, while equality goes through subtraction and Dot. The
 * values are plain public fields with no invariant between them, so callers may write them
 * directly.
 */
#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace Engine {

// Four floats: matrix columns and homogeneous points. A Vector3 widens implicitly (w = 0,
// as the usual engine); narrowing back to a Vector3 is explicit.
struct Vector4 {
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // The default w = 0 suits a direction; pass 1 for a point that a matrix's translation should
    // move.
    constexpr Vector4(const Vector3& v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}  // NOLINT
    explicit constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index reads 0 (and writes go nowhere).
    constexpr float operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : index == 3 ? w : 0.0f;
    }
    float& operator[](int index) {
        // One slot per thread, shared by all vectors. It is zeroed on each bad index, so an
        // earlier stray write is not read back; reads on a non-const vector also come through
        // here.
        static thread_local float discard = 0.0f;
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: discard = 0.0f; return discard;
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // w counts toward the length: (3, 0, 0, 4) has length 5 and gives (0.6, 0, 0, 0.8). A length
    // of kEpsilon or less gives zero, which avoids dividing by nothing.
    Vector4 normalized() const {
        float length = magnitude();
        return length > kEpsilon ? Vector4(x / length, y / length, z / length, w / length) : zero();
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // A t outside [0, 1] extrapolates: from 2 to 6 at t = 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        Vector4 d = a - b;
        // Compares squared lengths, which saves a square root. A NaN component makes the test
        // false, so such a vector is unequal even to itself.
        return Dot(d, d) < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    MathDetail::WriteTuple(os, v.x, v.y, v.z, v.w);
    return os;
}

}  // namespace Engine
