#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/world/renderer.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite in the world at its object's transform, one world unit per pixelsPerUnit
// pixels of the sprite, placed by the sprite's pivot.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return sprite_.get(); }
    // Also takes the sprite's world size as the size.
    void SetSprite(Sprite* sprite);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in local units for sliced and tiled drawing; simple drawing always
    // uses the sprite's own size.
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& size) { size_ = size; }

    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction_ = value; }

    // The drawn rectangle in the object's local space (flips applied), zero without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

// Cuts sprites: renderers set to draw inside (or outside) masks show only where (or only
// where not) a live mask's sprite covers them. With a custom range, a mask touches only the
// renderers whose sorting lies above its back and up to its front (layer, then order).
class SpriteMask : public Renderer {
public:
    static const std::vector<SpriteMask*>& ActiveMasks();

    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // Pixels of the sprite below this alpha do not mask.
    float alphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float value) { alphaCutoff_ = value; }

    bool isCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool value) { customRange_ = value; }
    int frontSortingLayerID() const { return frontLayer_; }
    void SetFrontSortingLayerID(int id) { frontLayer_ = id; }
    int frontSortingOrder() const { return frontOrder_; }
    void SetFrontSortingOrder(int order) { frontOrder_ = order; }
    int backSortingLayerID() const { return backLayer_; }
    void SetBackSortingLayerID(int id) { backLayer_ = id; }
    int backSortingOrder() const { return backOrder_; }
    void SetBackSortingOrder(int order) { backOrder_ = order; }

    // Whether this mask acts on a renderer drawn at that sorting layer and order.
    bool AffectsSorting(int sortingLayerID, int sortingOrder) const;
    // The masked rectangle in the object's local space, zero without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int frontLayer_ = 0;
    int frontOrder_ = 0;
    int backLayer_ = 0;
    int backOrder_ = 0;
};

}  // namespace Engine
