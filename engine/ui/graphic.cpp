/*
 * Holds the state shared by drawable UI elements: colour, a timed tint, the canvas they belong to
 * and the pointer hit test. The tint is computed from the clock whenever it is read, so a fade
 * needs no per-frame step here. Changes mark vertices or layout dirty, or report a hierarchy
 * change.
 */
#include "engine/ui/graphic.h"

#include "engine/loop/time.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

double Now(bool unscaled) { return unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

Color Mix(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace

void Graphic::SetColor(const Color& value) {
    if (color_ == value) return;
    color_ = value;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) {
    if (raycastTarget_ == value) return;
    raycastTarget_ = value;
    detail::ui::HierarchyChanged();
}

// Starts at the graphic's own object, so a canvas beside it wins over one further up. Disabled
// canvases are passed over, and the result is null when none is found.
Canvas* Graphic::FindCanvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        for (size_t i = 0; i < o->componentCount(); ++i) {
            auto* c = ComponentAs<Canvas>(o->GetComponentAt(i));
            if (c && c->IsAlive() && c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

Canvas* Graphic::canvas() const {
    // The registry must be current before the generations are compared. A graphic it has not
    // registered for this generation falls back to the walk.
    GraphicRegistry::EnsureCurrent();
    if (registeredFor_ == detail::ui::HierarchyGeneration()) return canvas_;
    return FindCanvas();
}

const RectTransform* Graphic::CachedRect() const {
    // The flag is separate from the pointer so that a missing rect transform is remembered too.
    if (!rectLooked_) {
        rect_ = rectTransform();
        rectLooked_ = true;
    }
    return rect_;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    // The cheap tests and the rectangle come first, so the walk up the hierarchy runs only for
    // points inside the padded rectangle.
    if (!raycastTarget_ || !isActiveAndEnabled() || depth() < 0) return false;
    const RectTransform* rt = CachedRect();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera, raycastPadding_)) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t;) {
        const GameObject* o = t->gameObject();
        bool continueWalk = true;
        for (size_t i = 0; i < o->componentCount(); ++i) {
            const Component* c = o->GetComponentAt(i);
            if (!c->IsAlive()) continue;
            // A canvas that overrides sorting ends the walk, but only after the remaining
            // components on its object have been asked.
            if (auto* canvas = ComponentAs<const Canvas>(c); canvas && canvas->overrideSorting()) continueWalk = false;
            auto* filter = ComponentAs<const ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* group = ComponentAs<const CanvasGroup>(c)) {
                // Once a group has ignored its parents, later groups are skipped while other
                // filters, such as masks, can still refuse the point.
                if (!group->enabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            // The group that sets the flag is still asked itself.
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        t = continueWalk ? t->parent() : nullptr;
    }
    return true;
}

Color Graphic::tintColor() const {
    if (fade_.duration <= 0.0f) return fade_.to;
    // Subtracted in double and narrowed only as a ratio, so short fades stay smooth when the clock
    // value is large.
    const double elapsed = Now(fade_.unscaled) - fade_.start;
    if (elapsed >= fade_.duration) return fade_.to;
    const float t = elapsed <= 0.0 ? 0.0f : static_cast<float>(elapsed / fade_.duration);
    return Mix(fade_.from, fade_.to, t);
}

void Graphic::SetTintColor(const Color& value) {
    // Drops a running fade; equal end points make the new tint hold at once.
    fade_ = Fade{};
    fade_.from = fade_.to = value;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the tint shown now avoids a jump: a fade interrupted at alpha 0.5 continues
    // from 0.5. A channel not selected gets its current value as its target, so an earlier fade of
    // it stops there.
    const Color current = tintColor();
    Color to = current;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    fade_.from = current;
    fade_.to = to;
    fade_.unscaled = ignoreTimeScale;
    // Must use the same clock that tintColor reads through fade_.unscaled.
    fade_.start = Now(ignoreTimeScale);
    fade_.duration = duration > 0.0f ? duration : 0.0f;
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is never used, because useRGB is false.
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

float Graphic::inheritedAlpha() const { return CanvasGroup::GetEffectiveAlpha(gameObject()); }

Color Graphic::effectiveColor() const {
    const Color tint = tintColor();
    Color c(color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a);
    // Groups affect alpha only. Colour alpha 0.8, tint 0.5 and a group of 0.5 give 0.2.
    c.a *= inheritedAlpha();
    return c;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform(); rt && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const std::vector<Graphic*>& Graphic::GraphicsForCanvas(const Canvas* canvas) {
    return GraphicRegistry::GetGraphicsForCanvas(canvas);
}

void Graphic::OnEnable() {
    detail::ui::EnsureFrameSystem();
    detail::ui::HierarchyChanged();
    SetAllDirty();
}

void Graphic::OnDisable() {
    detail::ui::HierarchyChanged();
    // Marked directly, because SetLayoutDirty skips a graphic that is not active and enabled, and
    // the layout must still close the gap.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

}  // namespace Engine
