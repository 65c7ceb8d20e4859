/*
 * Keeps the list of live colliders and builds their outlines in world space. Each subclass
 * supplies WorldShape, and the base class derives OverlapPoint and bounds from it. No outline is
 * stored, so each query builds a new one from the current transform, offset and size.
 */
#include "engine/world/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/active_list.h"
#include "engine/world/shape2d.h"

namespace Engine {

namespace {

detail::ActiveList<Collider2D>& Live() {
    static detail::ActiveList<Collider2D> list;
    return list;
}

detail::Shape2D TransformedPolygon(const Transform& transform, const Vector2& offset, const Vector2* points, int count) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    Vector2 world[detail::Shape2D::kMaxCorners];
    // Keeps the writes below inside the fixed array.
    count = std::min(count, detail::Shape2D::kMaxCorners);
    for (int i = 0; i < count; ++i) {
        // The offset is added before the matrix, so it turns and scales with the object. The
        // resulting z is dropped; depth() supplies it where it is needed.
        const Vector3 p = m.MultiplyPoint3x4(Vector3(points[i].x + offset.x, points[i].y + offset.y, 0.0f));
        world[i] = Vector2(p.x, p.y);
    }
    return detail::Shape2D::Polygon(world, count);
}

}  // namespace

const std::vector<Collider2D*>& Collider2D::ActiveColliders() { return Live().items(); }

void Collider2D::OnEnable() { Live().Add(this); }
void Collider2D::OnDisable() { Live().Remove(this); }

int Collider2D::layer() const { return gameObject()->layer(); }

float Collider2D::depth() const { return transform()->position().z; }

bool Collider2D::OverlapPoint(const Vector2& point) const { return detail::Contains(WorldShape(), point); }

Bounds Collider2D::bounds() const {
    const detail::Shape2D shape = WorldShape();
    const float z = depth();
    Bounds b;
    const Vector2 lo = shape.Min(), hi = shape.Max();
    // Both corners share one z, so the box is flat. It is aligned to the world axes: a unit square
    // turned by 45 degrees gets bounds about 1.41 wide.
    b.SetMinMax(Vector3(lo.x, lo.y, z), Vector3(hi.x, hi.y, z));
    return b;
}

detail::Shape2D BoxCollider2D::WorldShape() const {
    const Vector2 h = size_ * 0.5f;
    // Counter-clockwise from the bottom-left corner, in local space.
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    return TransformedPolygon(*transform(), offset(), corners, 4);
}

detail::Shape2D CircleCollider2D::WorldShape() const {
    const Transform* t = transform();
    const Vector3 center = t->TransformPoint(Vector3(offset().x, offset().y, 0.0f));
    const Vector3 scale = t->lossyScale();
    // The outline stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 1.5.
    // Taking absolute values keeps a mirrored object from getting a negative radius.
    return detail::Shape2D::Circle(Vector2(center.x, center.y), radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() > static_cast<size_t>(detail::Shape2D::kMaxCorners)) {
        Log::Warning("PolygonCollider2D '" + name() + "': only the first 8 of " + std::to_string(points.size()) + " points are used");
        // Trimming here, not only in WorldShape, makes points() return just what the outline uses.
        points.resize(detail::Shape2D::kMaxCorners);
    }
    points_ = std::move(points);
}

detail::Shape2D PolygonCollider2D::WorldShape() const {
    return TransformedPolygon(*transform(), offset(), points_.data(), static_cast<int>(points_.size()));
}

}  // namespace Engine
