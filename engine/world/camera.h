#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/world/ray.h"

namespace Engine {

// An orthographic camera looking down its object's forward axis (+z with no rotation), its
// up along the object's up. It sees orthographicSize world units from the centre of its view
// to the top edge, and aspect times that to the side. Its viewport rectangle (rect, in
// fractions of the screen, (0, 0) the bottom-left corner) places the view on the screen;
// screen points are pixels with (0, 0) at the bottom-left corner, y up, and a z that is the
// distance along the camera's forward axis. The object's scale plays no part.
// Only orthographic projection is modelled: the orthographic switch is kept for callers
// that read it, and the conversions are orthographic either way.
class Camera : public Behaviour {
public:
    // The first live camera whose object carries the main-camera tag, else the first live
    // camera; nullptr when there is none.
    static Camera* main();
    // Live cameras (enabled, on active objects) in the order they became live.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // The usual engine's "MainCamera" tag.
    bool taggedMainCamera() const { return taggedMain_; }
    void SetTaggedMainCamera(bool value) { taggedMain_ = value; }

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float value) { nearClip_ = value; }
    float farClipPlane() const { return farClip_; }
    void SetFarClipPlane(float value) { farClip_ = value; }

    // The viewport rectangle in fractions of the screen.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& viewport) { rect_ = viewport; }
    // The viewport in screen pixels, clipped to the screen.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the view: the pixel rectangle's unless set.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }

    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    // Layers the camera draws (and its 2D raycaster sees); every layer by default.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Cameras draw in increasing depth: a higher depth is drawn later, on top.
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point, along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // World to view space (view space looks down -z, as the usual engine's) and the
    // orthographic projection of view space onto the unit cube.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float halfHeight() const { return orthographicSize_; }
    float halfWidth() const { return orthographicSize_ * aspect(); }

    bool taggedMain_ = false;
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    Color background_{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    int cullingMask_ = -1;
    float depth_ = 0.0f;
};

}  // namespace Engine
