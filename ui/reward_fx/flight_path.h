#pragma once

#include "engine/math/vector3.h"

namespace Orvyn::UI::FlightPath {

// The sideways unit vector of a flight from `start` to `end` in the plane of the screen
// (zero when both points coincide in x and y), so that a path bulges to one side.
inline Engine::Vector3 SideNormal(const Engine::Vector3& start, const Engine::Vector3& end) {
    const Engine::Vector3 d(start.x - end.x, start.y - end.y, start.z - end.z);
    return Engine::Vector3(-d.y, d.x, 0).normalized();
}

// The cubic Bezier point at t as nested linear interpolations (t is not clamped).
inline Engine::Vector3 Cubic(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                             const Engine::Vector3& p3, float t) {
    using V = Engine::Vector3;
    const V a = V::LerpUnclamped(p0, p1, t);
    const V b = V::LerpUnclamped(p1, p2, t);
    const V c = V::LerpUnclamped(p2, p3, t);
    const V ab = V::LerpUnclamped(a, b, t);
    const V bc = V::LerpUnclamped(b, c, t);
    return V::LerpUnclamped(ab, bc, t);
}

inline Engine::Vector3 Quadratic(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                 float t) {
    using V = Engine::Vector3;
    return V::LerpUnclamped(V::LerpUnclamped(p0, p1, t), V::LerpUnclamped(p1, p2, t), t);
}

}  // namespace Orvyn::UI::FlightPath
