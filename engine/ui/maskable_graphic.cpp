/*
 * Works out how much of the screen the masks above a graphic leave it. The walk goes up the
 * parents, turns each active mask's rectangle into a screen box and intersects the boxes, all
 * through the camera of the graphic's own canvas.
 */
#include "engine/ui/maskable_graphic.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

namespace {

Rect ScreenBox(const RectTransform& rt, const Vector4& padding, const Camera* camera) {
    const Rect r = rt.rect();
    // Padding is in the rectangle's local units, so it is taken off before the transform and
    // scales with the object.
    const Rect inner = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    const Vector3 local[4] = {Vector3(inner.xMin(), inner.yMin()), Vector3(inner.xMin(), inner.yMax()),
                              Vector3(inner.xMax(), inner.yMax()), Vector3(inner.xMax(), inner.yMin())};
    const Matrix4x4& m = rt.cachedLocalToWorld();
    Vector2 lo(0, 0), hi(0, 0);
    // All four corners are needed, because under rotation any of them can be the extreme one.
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, m.MultiplyPoint3x4(local[i]));
        lo = i == 0 ? p : Vector2::Min(lo, p);
        hi = i == 0 ? p : Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    // The outer max keeps boxes that do not meet from giving a negative size: 0..10 and 20..30
    // give 20..20, and further intersections stay empty.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax())), yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

void MaskableGraphic::SetMaskable(bool value) {
    if (maskable_ == value) return;
    maskable_ = value;
    SetVerticesDirty();
}

std::optional<Rect> MaskableGraphic::screenClipRect() const {
    if (!maskable_) return std::nullopt;
    const Canvas* c = canvas();
    const Camera* camera = c ? c->eventCamera() : nullptr;
    std::optional<Rect> clip;
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        bool stop = false;
        for (size_t i = 0; i < o->componentCount(); ++i) {
            const Component* comp = o->GetComponentAt(i);
            if (!comp->IsAlive()) continue;
            std::optional<Rect> box;
            if (auto* mask = ComponentAs<const Mask>(comp); mask && mask->MaskEnabled() && mask->rectTransform()) {
                box = ScreenBox(*mask->rectTransform(), Vector4(), camera);
            } else if (auto* rectMask = ComponentAs<const RectMask2D>(comp);
                       rectMask && rectMask->isActiveAndEnabled() && rectMask->rectTransform()) {
                box = ScreenBox(*rectMask->rectTransform(), rectMask->padding(), camera);
            } else if (auto* sorting = ComponentAs<const Canvas>(comp); sorting && sorting->overrideSorting()) {
                // Only noted here: the other components of this object are still visited, so a
                // mask beside the overriding canvas counts whatever their order.
                stop = true;
            }
            if (box) clip = clip ? Intersect(*clip, *box) : *box;
        }
        if (stop) break;
    }
    return clip;
}

}  // namespace Engine
