/*
 * Works out where sprites and sprite masks lie, in local space and in the world, and which sorting
 * positions a mask touches. Both kinds of bounds take the same path: localRect spreads the
 * sprite's size around its pivot, then WorldBox carries the corners through the transform. Masks
 * join one shared list when enabled and leave it when disabled, and ActiveMasks hands out that
 * list.
 */
#include "engine/world/sprite_renderer.h"

#include <utility>

#include "engine/math/matrix4x4.h"
#include "engine/scene/transform.h"
#include "engine/world/active_list.h"
#include "engine/world/sorting_layers.h"

namespace Engine {

namespace {

detail::ActiveList<SpriteMask>& LiveMasks() {
    static detail::ActiveList<SpriteMask> list;
    return list;
}

Rect SpriteRect(const Sprite* sprite, Vector2 size, bool flipX, bool flipY) {
    if (!sprite) return Rect();
    const Vector2 pivot = sprite->pivot();
    float xMin = -pivot.x * size.x, xMax = (1.0f - pivot.x) * size.x;
    float yMin = -pivot.y * size.y, yMax = (1.0f - pivot.y) * size.y;
    // A flip mirrors the picture about the object's origin, where the pivot sits.
    if (flipX) {
        // The old edge is kept because the next line overwrites it: with pivot 0.25 and width 4,
        // the span -1 to 3 becomes -3 to 1.
        const float left = xMin;
        xMin = -xMax;
        xMax = -left;
    }
    if (flipY) {
        const float bottom = yMin;
        yMin = -yMax;
        yMax = -bottom;
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The world-space box around a local rectangle of a transform.
Bounds WorldBox(const Transform& transform, const Sprite* sprite, const Rect& local) {
    // Without a sprite the box is a point at the object's position, not at the world origin.
    if (!sprite) return Bounds(transform.position(), Vector3::zero());
    const Matrix4x4 m = transform.localToWorldMatrix();
    const Vector3 corners[4] = {m.MultiplyPoint3x4(Vector3(local.xMin(), local.yMin(), 0)),
                                m.MultiplyPoint3x4(Vector3(local.xMax(), local.yMin(), 0)),
                                m.MultiplyPoint3x4(Vector3(local.xMin(), local.yMax(), 0)),
                                m.MultiplyPoint3x4(Vector3(local.xMax(), local.yMax(), 0))};
    // Under rotation or a negative scale any corner can be the extreme one, so all four are
    // compared.
    Vector3 lo = corners[0], hi = corners[0];
    for (const Vector3& c : corners) {
        lo = Vector3::Min(lo, c);
        hi = Vector3::Max(hi, c);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace

void SpriteRenderer::SetSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) size_ = sprite->worldSize();
}

Rect SpriteRenderer::localRect() const {
    const Sprite* s = sprite_.get();
    if (!s) return Rect();
    const Vector2 drawn = drawMode_ == SpriteDrawMode::Simple ? s->worldSize() : size_;
    return SpriteRect(s, drawn, flipX_, flipY_);
}

Bounds SpriteRenderer::bounds() const { return WorldBox(*transform(), sprite_.get(), localRect()); }

const std::vector<SpriteMask*>& SpriteMask::ActiveMasks() { return LiveMasks().items(); }

void SpriteMask::OnEnable() {
    Renderer::OnEnable();
    LiveMasks().Add(this);
}

void SpriteMask::OnDisable() {
    LiveMasks().Remove(this);
    Renderer::OnDisable();
}

bool SpriteMask::AffectsSorting(int sortingLayerID, int sortingOrder) const {
    if (!customRange_) return true;
    // Ids do not follow the drawing order, so they are turned into positions; the pair then
    // compares layer first, order second.
    const auto key = [](int layer, int order) { return std::pair(SortingLayers::GetLayerValueFromID(layer), order); };
    const auto value = key(sortingLayerID, sortingOrder);
    // The back end is left out and the front end counts: from back (0, 2) to front (1, 0), the
    // position (0, 2) is not masked, while (0, 3) and (1, 0) are.
    return key(backLayer_, backOrder_) < value && value <= key(frontLayer_, frontOrder_);
}

Rect SpriteMask::localRect() const {
    const Sprite* s = sprite_.get();
    return s ? SpriteRect(s, s->worldSize(), false, false) : Rect();
}

Bounds SpriteMask::bounds() const { return WorldBox(*transform(), sprite_.get(), localRect()); }

}  // namespace Engine
