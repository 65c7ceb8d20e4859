/*
 * Does the plane geometry behind the 2D queries: building shapes, testing points, finding where
 * rays enter, and testing overlap. Polygon puts corners counter-clockwise, and Contains,
 * EdgeNormal and the ray clipping depend on that winding. They also need convex corners, which
 * nothing here checks. Code that fills in a Shape2D by hand must keep to both rules.
 */
#include "engine/world/shape2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace Engine::detail {

namespace {

// Positive when b points counter-clockwise from a: (1, 0) with (0, 1) gives 1.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Squared distance from a point to the segment ab.
float SegmentDistanceSquared(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.sqrMagnitude();
    // t is how far along ab the nearest point lies, as a fraction. Repeated corners give a
    // zero-length segment, where t = 0 avoids dividing by zero. For a (0, 0), b (4, 0) and p (6,
    // 3), t is 1.5, clamped to 1, and the result is 4 + 9 = 13.
    float t = lengthSquared > 0.0f ? Vector2::Dot(p - a, ab) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (a + ab * t - p).sqrMagnitude();
}

// The outward normal of edge i of a counter-clockwise polygon.
Vector2 EdgeNormal(const Shape2D& s, int i) {
    const Vector2 edge = s.corners[(i + 1) % s.count] - s.corners[i];
    // Turns the edge a quarter clockwise: a bottom edge running along (1, 0) gets (0, -1),
    // pointing out of the shape.
    return Vector2(edge.y, -edge.x).normalized();
}

// Finds the interval a shape covers along an axis. The axis must have unit length, since the
// radius is added unscaled. A polygon without corners leaves lo at +infinity and hi at -infinity,
// which reads as separated from anything.
void Project(const Shape2D& s, const Vector2& axis, float& lo, float& hi) {
    if (s.kind == Shape2D::Kind::Circle) {
        const float c = Vector2::Dot(s.center, axis);
        lo = c - s.radius;
        hi = c + s.radius;
        return;
    }
    lo = std::numeric_limits<float>::infinity();
    hi = -lo;
    for (int i = 0; i < s.count; ++i) {
        const float d = Vector2::Dot(s.corners[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool PolygonCircle(const Shape2D& polygon, const Shape2D& circle) {
    // The edge distances alone miss a circle deep inside: with radius 1 at the middle of a 10 by
    // 10 box, the nearest edge is 5 away.
    if (Contains(polygon, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    for (int i = 0; i < polygon.count; ++i)
        if (SegmentDistanceSquared(circle.center, polygon.corners[i], polygon.corners[(i + 1) % polygon.count]) <= r2)
            return true;
    return false;
}

bool SeparatedOnEdgesOf(const Shape2D& edges, const Shape2D& other) {
    for (int i = 0; i < edges.count; ++i) {
        const Vector2 axis = EdgeNormal(edges, i);
        // Projecting onto a zero axis would put both shapes at 0 and prove nothing.
        if (axis == Vector2::zero()) continue;
        float a0, a1, b0, b1;
        Project(edges, axis, a0, a1);
        Project(other, axis, b0, b1);
        // Strict comparisons, so shapes that merely touch count as overlapping.
        if (a1 < b0 || b1 < a0) return true;
    }
    return false;
}

}  // namespace

Shape2D Shape2D::Circle(const Vector2& center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

Shape2D Shape2D::Polygon(const Vector2* points, int count) {
    Shape2D s;
    s.kind = Kind::Polygon;
    // Corners past the eighth are dropped; points must hold at least the clamped number.
    s.count = std::clamp(count, 0, kMaxCorners);
    for (int i = 0; i < s.count; ++i) s.corners[i] = points[i];
    float area = 0.0f;
    // Sums twice the signed area, of which only the sign matters. The square (0, 0), (0, 1), (1,
    // 1), (1, 0) gives -2, so it is clockwise and gets reversed.
    for (int i = 0; i < s.count; ++i) area += Cross(s.corners[i], s.corners[(i + 1) % s.count]);
    if (area < 0.0f) std::reverse(s.corners.begin(), s.corners.begin() + s.count);
    return s;
}

// Corners start from the lower left in the box's own axes. At 90 degrees a size of (4, 2) has its
// 4 along world y. One negative side flips the winding, which Polygon puts right.
Shape2D Shape2D::Box(const Vector2& center, const Vector2& size, float angleDegrees) {
    const float radians = angleDegrees * Mathf::Deg2Rad;
    const Vector2 right(std::cos(radians), std::sin(radians));
    const Vector2 up(-right.y, right.x);
    const Vector2 hx = right * (size.x * 0.5f), hy = up * (size.y * 0.5f);
    const Vector2 corners[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
    return Polygon(corners, 4);
}

Vector2 Shape2D::Min() const {
    if (kind == Kind::Circle) return center - Vector2(radius, radius);
    Vector2 m = count ? corners[0] : Vector2();
    for (int i = 1; i < count; ++i) m = Vector2::Min(m, corners[i]);
    return m;
}

Vector2 Shape2D::Max() const {
    if (kind == Kind::Circle) return center + Vector2(radius, radius);
    Vector2 m = count ? corners[0] : Vector2();
    for (int i = 1; i < count; ++i) m = Vector2::Max(m, corners[i]);
    return m;
}

// The plain average of the corners, which for an uneven polygon can differ from its centre of
// area.
Vector2 Shape2D::Centroid() const {
    if (kind == Kind::Circle || count == 0) return center;
    Vector2 sum;
    for (int i = 0; i < count; ++i) sum += corners[i];
    return sum / static_cast<float>(count);
}

bool Contains(const Shape2D& s, const Vector2& p) {
    if (s.kind == Shape2D::Kind::Circle) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
    if (s.count < 3) return false;
    // Edges are allowed a hair of rounding so a point on a shared edge hits both shapes.
    constexpr float kSlack = 1e-6f;
    for (int i = 0; i < s.count; ++i) {
        const Vector2 a = s.corners[i], b = s.corners[(i + 1) % s.count];
        // The cross product is the edge length times the distance to the left of the edge, so the
        // slack grows with the edge too. On an edge of length 10 the limit is -0.00001, which lets
        // a point through up to 0.000001 outside.
        if (Cross(b - a, p - a) < -kSlack * std::max(1.0f, (b - a).magnitude())) return false;
    }
    return true;
}

std::optional<RayHit2DGeometry> IntersectRay(const Shape2D& s, const Vector2& origin, const Vector2& direction,
                                             float maxDistance, bool startInside) {
    // Runs first because the code below expects an origin outside the shape, and because it is the
    // only test a zero direction gets.
    if (Contains(s, origin)) {
        if (!startInside) return std::nullopt;
        return RayHit2DGeometry{0.0f, origin, -direction};
    }
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (direction == Vector2::zero() || !(maxDistance >= 0.0f)) return std::nullopt;

    if (s.kind == Shape2D::Kind::Circle) {
        const Vector2 m = origin - s.center;
        // Solves t² + 2bt + c = 0 for a unit direction; b > 0 means the ray heads away from the
        // centre. From (-5, 0) along (1, 0) to a circle of radius 2 at (0, 0), b is -5, c is 21
        // and the discriminant 4, so t = 3 and the normal is (-1, 0).
        const float b = Vector2::Dot(m, direction);
        const float c = m.sqrMagnitude() - s.radius * s.radius;
        const float discriminant = b * b - c;
        if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
        const float t = -b - std::sqrt(discriminant);
        if (t < 0.0f || t > maxDistance) return std::nullopt;
        const Vector2 point = origin + direction * t;
        return RayHit2DGeometry{t, point, (point - s.center).normalized()};
    }

    // Clip the ray against each edge's half-plane (the polygon is convex).
    if (s.count < 3) return std::nullopt;
    // The stretch of ray still inside all edges checked so far. For a box from (0, 0) to (2, 2)
    // and a ray from (-3, 1) along (1, 0), the left edge raises enter to 3 and the right edge
    // lowers leave to 5, so the hit is at (0, 1). With maxDistance 2, enter passes leave and the
    // ray misses.
    float enter = 0.0f, leave = maxDistance;
    Vector2 normal;
    for (int i = 0; i < s.count; ++i) {
        const Vector2 n = EdgeNormal(s, i);
        const float distance = Vector2::Dot(s.corners[i] - origin, n);  // > 0: origin on the inner side
        const float along = Vector2::Dot(direction, n);
        if (along == 0.0f) {
            // Parallel to this edge and on its outer side, the ray can never get in.
            if (distance < 0.0f) return std::nullopt;
            continue;
        }
        const float t = distance / along;
        if (along < 0.0f) {
            if (t > enter) {
                enter = t;
                normal = n;
            }
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) return std::nullopt;
    }
    return RayHit2DGeometry{enter, origin + direction * enter, normal};
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= r * r;
    }
    if (a.kind == K::Circle) return PolygonCircle(b, a);
    if (b.kind == K::Circle) return PolygonCircle(a, b);
    // Convex polygons are apart exactly when an edge normal of one of them separates them, so the
    // edges of both have to be tried.
    return !SeparatedOnEdgesOf(a, b) && !SeparatedOnEdgesOf(b, a);
}

}  // namespace Engine::detail
