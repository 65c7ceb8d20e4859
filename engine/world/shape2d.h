#pragma once

#include <array>
#include <optional>

#include "engine/math/vector2.h"

namespace Engine::detail {

// A collider's outline in world space: a circle or a convex polygon of up to eight corners,
// counter-clockwise. The geometry the 2D queries need, nothing more.
struct Shape2D {
    static constexpr int kMaxCorners = 8;
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Polygon;
    Vector2 center;  // circles
    float radius = 0.0f;
    std::array<Vector2, kMaxCorners> corners{};
    int count = 0;

    static Shape2D Circle(const Vector2& center, float radius);
    // Corners in either winding; they are put counter-clockwise.
    static Shape2D Polygon(const Vector2* points, int count);
    // A box of this size around a centre, turned by an angle in degrees.
    static Shape2D Box(const Vector2& center, const Vector2& size, float angleDegrees);

    Vector2 Min() const;
    Vector2 Max() const;
    Vector2 Centroid() const;
};

struct RayHit2DGeometry {
    float distance = 0.0f;
    Vector2 point;
    Vector2 normal;
};

// Points on the edge count as inside.
bool Contains(const Shape2D& shape, const Vector2& point);
// The first point where a ray (unit direction, length maxDistance) enters the shape. A ray
// that starts inside hits at its origin with the normal against its direction, when
// startInside allows it; a zero direction only tests the origin.
std::optional<RayHit2DGeometry> IntersectRay(const Shape2D& shape, const Vector2& origin, const Vector2& direction,
                                             float maxDistance, bool startInside);
bool Overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace Engine::detail
