/*
 * Keeps the list of live cameras and converts points between screen pixels, viewport fractions and
 * world units. Viewport space is the hub: screen-to-world, world-to-screen and screen rays are
 * chained through it. The screen conversions read pixelRect, and so does the default aspect, so
 * results follow the current screen size.
 */
#include "engine/world/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/screen.h"
#include "engine/world/active_list.h"

namespace Engine {

namespace {

detail::ActiveList<Camera>& Live() {
    static detail::ActiveList<Camera> list;
    return list;
}

}  // namespace

Camera* Camera::main() {
    const auto& cameras = Live().items();
    for (Camera* camera : cameras)
        if (camera->taggedMain_) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return Live().items(); }

void Camera::OnEnable() { Live().Add(this); }
void Camera::OnDisable() { Live().Remove(this); }

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Clamping edges, not the size, keeps just the visible part: edges at -0.25 and 0.5 on an
    // 800-pixel-wide screen give 0 to 400. The max below turns an upper edge that lies under the
    // lower one into a zero size, never a negative one.
    const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * width, y0 * height, std::max(x0, x1) * width, std::max(y0, y1) * height);
}

void Camera::SetPixelRect(const Rect& pixels) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Without a screen size there is nothing to divide by, so the old viewport stays.
    if (width <= 0.0f || height <= 0.0f) return;
    rect_ = Rect(pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Zero or a negative value means "not set". A view without height counts as square, which
    // avoids dividing by zero.
    if (aspect_ > 0.0f) return aspect_;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // An empty view divides by 1 so the result stays finite. With a view starting at x 400 and 800
    // wide, pixel 600 becomes 0.25.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Maps 0..1 to -1..1, then to the half extents: with size 5 and aspect 2, viewport (1, 0.5)
    // lies 10 units right of the centre. Position and rotation are applied separately so that the
    // object's scale stays out.
    const Vector3 local((viewport.x * 2.0f - 1.0f) * halfWidth(), (viewport.y * 2.0f - 1.0f) * halfHeight(), viewport.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float hw = halfWidth(), hh = halfHeight();
    // Undoes ViewportToWorldPoint; a view with a zero half extent puts every point at the middle,
    // 0.5, on that axis.
    return {hw != 0.0f ? local.x / hw * 0.5f + 0.5f : 0.5f, hh != 0.0f ? local.y / hh * 0.5f + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The point's own z is replaced by the near distance. The projection is orthographic, so all
    // rays of a camera are parallel and differ only in origin.
    const Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClip_));
    return Ray(origin, transform()->forward());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    // The flip is applied last, after the move into camera space: a point 3 units ahead has z 3
    // there and -3 in view space.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float hw = halfWidth(), hh = halfHeight();
    return Matrix4x4::Ortho(-hw, hw, -hh, hh, nearClip_, farClip_);
}

}  // namespace Engine
