#pragma once

#include <ostream>

#include "engine/math/vector3.h"

namespace Engine {

// An axis-aligned box in world space: renderer and collider bounds. Flat 2D objects have
// a zero depth; Contains and Intersects count the faces as inside, so a flat box still
// contains the points on its plane.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& centerValue, const Vector3& size) : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& minimum, const Vector3& maximum) {
        extents = (maximum - minimum) * 0.5f;
        center = minimum + extents;
    }

    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows the box to take in a point or another box.
    constexpr void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows every side by half the amount.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

inline std::ostream& operator<<(std::ostream& os, const Bounds& bounds) {
    return os << "Bounds(center " << bounds.center << ", extents " << bounds.extents << ")";
}

}  // namespace Engine
