#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/world/ray.h"

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. The camera is the one the canvas is
// seen through: nullptr for an overlay canvas, whose world space is the screen in pixels.
// A screen point hits a rectangle where the ray through it meets the rectangle's plane.
class RectTransformUtility {
public:
    // The ray through a screen point; without a camera it runs along +z from 100 units in
    // front of the screen plane.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // False when the ray misses the rectangle's plane (parallel to it, or the plane is
    // behind the ray's origin).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Padding shrinks the rectangle: left, bottom, right, top. Minimum edges are inside,
    // maximum edges are not.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr, const Vector4& padding = Vector4());
};

}  // namespace Engine
