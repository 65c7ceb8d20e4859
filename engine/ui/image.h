#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"

namespace Engine {

// A sprite drawn in the rectangle: whole (Simple), nine-sliced, tiled, or partly shown by
// fillAmount (Filled: a bar along an axis or a pie around a corner, an edge's middle or the
// centre). Without a sprite it is a plain coloured rectangle. Its layout size is the
// sprite's size in canvas units (the border's size when sliced or tiled).
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* value);
    // Shown instead of the sprite while set (selectable sprite swaps).
    Sprite* overrideSprite() const { return overrideSprite_.get(); }
    void SetOverrideSprite(Sprite* value);
    // What is drawn: the override sprite, else the sprite.
    Sprite* activeSprite() const;

    Type type() const { return type_; }
    void SetType(Type value);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    // Choosing a method puts the origin back to 0.
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not-a-number is refused.
    void SetFillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return fillOrigin_; }
    // 0 to 3 (0 and 1 for the bars); anything else is refused.
    void SetFillOrigin(int value);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);
    // Kept for callers; hits are tested on the rectangle, not on the sprite's pixels.
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // The sprite's size: the rectangle's anchors close on their minimum and its size delta
    // becomes the sprite's size in canvas units.
    void SetNativeSize() override;

    // The rectangle the sprite is drawn in (local space): the rectangle itself, or the
    // sprite's shape fitted and placed by the pivot when preserving the aspect (Simple and
    // Filled with a sprite).
    Rect drawingRect() const;
    // The shown area in local space as a fan of points around the first one (the pie's
    // centre, or a corner for the bars); the whole drawing rectangle unless Filled, nothing
    // at fill 0. Pies sweep in equal angles of the rectangle's normalised shape, as the
    // fill's texture coordinates do.
    std::vector<Vector2> FillPolygon() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace Engine
