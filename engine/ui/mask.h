#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Graphic;

// Clips the graphics below it to the shape of the graphic on its own object, and keeps the
// pointer from hitting them outside its rectangle. Without a graphic on its object it does
// nothing. With showMaskGraphic off the mask's own graphic is not drawn (it still clips).
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    // Live and shaped by a graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
};

// Clips the graphics below it to its own rectangle (less the padding), with no graphic of
// its own, and keeps the pointer from hitting them outside it.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    // Left, bottom, right, top; positive values shrink the clip rectangle.
    const Vector4& padding() const { return padding_; }
    void SetPadding(const Vector4& value) { padding_ = value; }
    // Kept for callers that set it; clipping edges are hard.
    const Vector2& softness() const { return softness_; }
    void SetSoftness(const Vector2& value) { softness_ = value; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 padding_;
    Vector2 softness_;
};

}  // namespace Engine
