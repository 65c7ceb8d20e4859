/*
 * Converts between screen points, world points and a rectangle's local space. The hit tests build
 * on each other: a ray through the screen point meets the rectangle's plane, the hit is taken into
 * local space, and there it is compared with the padded rectangle. A null camera means that world
 * x and y are already screen coordinates.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"

namespace Engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // The ray starts at z -100, so that rectangles somewhat in front of z 0 can still be hit.
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return Vector2(worldPoint.x, worldPoint.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                             const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Matrix4x4& m = rect->cachedLocalToWorld();
    // Perpendicular to the rectangle's plane whatever its scale along z.
    const Vector3 normal = Vector3::Cross(m.MultiplyVector(Vector3::right()), m.MultiplyVector(Vector3::up()));
    const Vector3 origin = m.GetPosition();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // Near zero when the ray runs along the plane, or when a zero scale on x or y leaves no
    // normal. The normal's length needs no correction, as it cancels out in the division below.
    if (std::fabs(denominator) < 1e-12f) return false;
    const float distance = Vector3::Dot(origin - ray.origin, normal) / denominator;
    // Written as a negation so that NaN is rejected along with planes behind the ray's start.
    if (!(distance >= 0.0f)) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                             const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Reached only after a hit, which also proves rect is not null; on a miss localPoint stays
    // zero.
    localPoint = Vector2(rect->cachedWorldToLocal().MultiplyPoint3x4(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                       const Camera* camera, const Vector4& padding) {
    if (!rect) return false;
    // Without a camera the world is the screen: a point outside the box around the corners
    // misses at once, which is most graphics under a pointer. Negative padding grows the
    // rectangle past the box, so it takes the full test.
    if (!camera && padding.x >= 0.0f && padding.y >= 0.0f && padding.z >= 0.0f && padding.w >= 0.0f) {
        const Rect& box = rect->cachedWorldBox();
        if (screenPoint.x < box.xMin() || screenPoint.x > box.xMax() || screenPoint.y < box.yMin() || screenPoint.y > box.yMax())
            return false;
    }
    // Being inside the box is not enough: a square of side 100 turned by 45 degrees has a box
    // reaching about 70.7 from its centre, so a point at (65, 65) passes the box but misses the
    // square.
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect->rect();
    const Rect inner = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return inner.Contains(local);
}

}  // namespace Engine
