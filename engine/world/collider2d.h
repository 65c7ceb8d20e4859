#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/world/bounds.h"

namespace Engine {

namespace detail {
struct Shape2D;
}

// A 2D outline that ray tests and overlap tests find (Physics2D). It lies in the plane of
// its object's transform: moved, turned about z and scaled with it, at the transform's z.
// A disabled collider, or one on an inactive object, is found by nothing. Its layer is its
// object's layer. Subclasses that override OnEnable or OnDisable must call these versions.
class Collider2D : public Behaviour {
public:
    // Live colliders in the order they became live.
    static const std::vector<Collider2D*>& ActiveColliders();

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // The shape's centre relative to the object, in local units.
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& value) { offset_ = value; }

    int layer() const;
    // The transform's z: how far along the camera's axis the collider lies.
    float depth() const;

    bool OverlapPoint(const Vector2& point) const;
    Bounds bounds() const;

    // The outline in world space.
    virtual detail::Shape2D WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

// A rectangle of the given size around the offset.
class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value) { size_ = value; }
    detail::Shape2D WorldShape() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

// A circle around the offset; its radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) { radius_ = value; }
    detail::Shape2D WorldShape() const override;

private:
    float radius_ = 0.5f;
};

// A convex outline through up to eight points, in local units around the offset.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Points past the eighth are dropped with a warning; the outline is taken as convex.
    void SetPoints(std::vector<Vector2> points);
    detail::Shape2D WorldShape() const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
