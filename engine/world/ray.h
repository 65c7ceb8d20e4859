#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// A half-line from an origin along a unit direction (a camera's ray through a screen point).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(const Vector3& originValue, const Vector3& directionValue)
        : origin(originValue), direction(directionValue.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The same in the plane.
struct Ray2D {
    Vector2 origin;
    Vector2 direction{1.0f, 0.0f};

    constexpr Ray2D() = default;
    Ray2D(const Vector2& originValue, const Vector2& directionValue)
        : origin(originValue), direction(directionValue.normalized()) {}

    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
