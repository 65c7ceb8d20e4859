#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Camera;
class Canvas;

// Something a canvas draws: an image, a raw image, a text. Graphics are drawn in hierarchy
// order below their canvas (a later sibling on top), and hit by the pointer where their
// rectangle is, unless a mask or a canvas group above refuses the point.
class Graphic : public UIBehaviour {
public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& value);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value);
    // Shrinks (positive) or grows (negative) the hit rectangle: left, bottom, right, top.
    const Vector4& raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& value) { raycastPadding_ = value; }

    // The nearest enabled canvas above (or on) the object; nullptr outside any canvas.
    Canvas* canvas() const;
    // Drawing position among the graphics drawn with the same sort order (0 first, at the
    // bottom); -1 when the graphic is not drawn (switched off, outside a canvas, below a
    // switched-off canvas).
    int depth() const {
        GraphicRegistry::EnsureCurrent();
        return registeredFor_ == detail::ui::HierarchyGeneration() ? depth_ : -1;
    }

    // The pointer test the graphic raycaster makes: the graphic is live, a raycast target and
    // drawn, the point falls inside its rectangle (less the padding), and every raycast filter
    // from the graphic up to the canvas accepts it (masks, canvas groups that block; a group
    // that ignores its parent groups hides the groups above it; a canvas that overrides
    // sorting ends the walk).
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // The tint that selectable transitions fade (white by default), on top of the colour.
    Color tintColor() const;
    void SetTintColor(const Color& value);
    // Fades the tint to the target over the duration in scaled (or unscaled) time; only the
    // channels asked for change. A duration of 0 or less sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The alpha the canvas groups above leave.
    float inheritedAlpha() const;
    // What the renderer draws with: colour times tint, alpha times the inherited alpha.
    Color effectiveColor() const;

    // Marks what depends on this graphic as out of date: the layout around it (a text that
    // changed, an image that got a sprite) and its looks (counted for the renderer's caches).
    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty() { ++version_; }
    uint64_t version() const { return version_; }

    // Sizes the rectangle to the content's own size, where the graphic has one.
    virtual void SetNativeSize() {}

    // The live graphics whose nearest canvas this is, in drawing order. The list is valid
    // until the hierarchy next changes: use it at once, do not keep it.
    static const std::vector<Graphic*>& GraphicsForCanvas(const Canvas* canvas);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    friend class GraphicRegistry;
    Canvas* FindCanvas() const;
    const RectTransform* CachedRect() const;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    uint64_t version_ = 0;

    struct Fade {
        Color from = Color::white();
        Color to = Color::white();
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = false;
    };
    Fade fade_;

    // Filled by the registry for the hierarchy generation it was built for.
    mutable uint64_t registeredFor_ = 0;
    mutable Canvas* canvas_ = nullptr;
    mutable int depth_ = -1;
    // An object keeps the transform it was made with, so the cast is made once.
    mutable const RectTransform* rect_ = nullptr;
    mutable bool rectLooked_ = false;
};

}  // namespace Engine
