/*
 * Keeps the list of enabled canvases, works out what a nested canvas takes from those above it,
 * and fits the roots of the screen-space modes to the screen or their camera. Each canvas stores
 * its own settings, but render mode, scale and reference pixels are read from the root, and
 * sorting from the nearest sorting root. A full update fits the roots first and rebuilds layouts
 * after. Parent look-ups are cached against a hierarchy generation, so code that changes the
 * hierarchy must call HierarchyChanged before asking again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_internal.h"
#include "engine/world/camera.h"

namespace Engine {

namespace {

// Built on first use, so it is ready however early a canvas is enabled. It holds plain pointers,
// which OnDisable takes out, in order of enabling; renderOrder settles ties by that order.
std::vector<Canvas*>& Active() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Disabled canvases are passed over, so what lies beneath one belongs to the next enabled canvas
// further up.
Canvas* EnabledCanvasOn(const GameObject* object) {
    for (size_t i = 0; i < object->componentCount(); ++i) {
        auto* c = dynamic_cast<Canvas*>(object->GetComponentAt(i));
        if (c && c->IsAlive() && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

// The tolerance keeps rounding noise from counting as a change and causing a write on every
// update.
bool Differs(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f || std::fabs(a.z - b.z) > 1e-4f;
}

bool Differs(const Vector2& a, const Vector2& b) { return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f; }

// A parent flattened to zero on an axis can't be compensated for; returning the dividend keeps
// infinities out of the local scale.
float SafeDivide(float a, float b) { return b == 0.0f ? a : a / b; }

}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Active(); }

void Canvas::ForceUpdateCanvases() {
    // Runs every frame: the list's storage is taken from the last call and handed back, so a
    // frame allocates nothing. A call nested in a root's update starts from an empty one.
    static std::vector<Ref<Canvas>> spare;
    std::vector<Ref<Canvas>> roots = std::exchange(spare, {});
    roots.clear();
    // Collected as Refs before any is updated, since an update writes to transforms and might set
    // off code that destroys a canvas still waiting its turn.
    for (Canvas* c : Active())
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (const auto& ref : roots)
        if (Canvas* c = ref.get()) c->UpdateRootRect();
    // A nested call may have handed back storage of its own by now, so the larger of the two is
    // kept. The Refs inside stay until the next call clears them.
    if (roots.capacity() > spare.capacity()) spare = std::move(roots);
    // Runs after the roots have their sizes, so layouts work from current rectangles. Marking
    // comes before rebuilding, or the marked groups would wait for the next call.
    LayoutGroup::MarkGroupsWithChangedChildren();
    LayoutRebuilder::RebuildDirtyLayouts();
}

// --- life cycle ------------------------------------------------------------------------

void Canvas::OnEnable() {
    // Even one refused below is found as the canvas of what is under it.
    detail::ui::HierarchyChanged();
    if (!rectTransform()) {
        Log::Error("Canvas on '" + gameObject()->name() + "' needs a RectTransform: make its object with CreateWith<RectTransform>");
        return;
    }
    detail::ui::EnsureFrameSystem();
    Active().push_back(this);
    registered_ = true;
    detail::ui::HierarchyChanged();
    // Fitted at once, so code that runs right after enabling doesn't see a rectangle from before.
    if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
    // A canvas refused in OnEnable has no entry in the list, but others may have cached it as
    // their parent, so the generation must still move.
    if (!registered_) {
        detail::ui::HierarchyChanged();
        return;
    }
    std::erase(Active(), this);
    registered_ = false;
    detail::ui::HierarchyChanged();
}

void Canvas::OnTransformParentChanged() {
    // Comes first, or isRootCanvas would answer from the old parent. A canvas moved out from under
    // another becomes a root here and needs fitting.
    detail::ui::HierarchyChanged();
    if (isRootCanvas()) UpdateRootRect();
}

// --- values ----------------------------------------------------------------------------

RenderMode Canvas::renderMode() const {
    // A mode set on a nested canvas is stored but has no effect until that canvas becomes a root.
    const Canvas* root = rootCanvas();
    return root && root != this ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (renderMode_ == mode) return;
    renderMode_ = mode;
    detail::ui::HierarchyChanged();
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    // A NaN or infinite distance would otherwise spread through the camera's viewport conversion
    // into the root's position.
    if (!std::isfinite(distance)) {
        Log::Error("Canvas plane distance refused: not a finite number");
        return;
    }
    planeDistance_ = distance;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

int Canvas::sortingOrder() const {
    // A nested canvas with order 5 and no override, under a root with order 2, reports 2. Its own
    // 5 is kept and counts once overriding is switched on.
    const Canvas* s = sortingCanvas();
    return s && s != this ? s->sortingOrder_ : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) { sortingOrder_ = order; }

const std::string& Canvas::sortingLayerName() const {
    const Canvas* s = sortingCanvas();
    return s && s != this ? s->sortingLayerName_ : sortingLayerName_;
}

void Canvas::SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

void Canvas::SetOverrideSorting(bool value) {
    if (overrideSorting_ == value) return;
    overrideSorting_ = value;
    detail::ui::HierarchyChanged();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // Written as a negated test so that NaN, which compares false, is refused as well.
    // UpdateRootRect divides by this factor, so zero must not get in.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Canvas scale factor refused: it must be a positive number");
        return;
    }
    // Should a scaler run by UpdateRootRect set the factor, it comes back through here; returning
    // on an equal value ends that round trip.
    if (scaleFactor_ == value) return;
    scaleFactor_ = value;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->referencePixelsPerUnit_ : referencePixelsPerUnit_;
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Canvas reference pixels per unit refused: it must be a positive number");
        return;
    }
    referencePixelsPerUnit_ = value;
}

// --- hierarchy -------------------------------------------------------------------------

Canvas* Canvas::parentCanvas() const {
    // Asked many times a frame for every canvas (its root, render mode, scale, sorting), and
    // each walk casts every component of every ancestor: the answer is kept until the
    // hierarchy changes. Every change that can move the answer bumps the generation: a canvas
    // switched on or off (destroying one switches it off first), any object moved to another
    // parent or among its siblings (detail::HierarchyMoved covers plain transforms), so the
    // kept canvas is still alive while the generation holds.
    const uint64_t generation = detail::ui::HierarchyGeneration();
    if (parentFor_ == generation) return parentCanvas_;
    parentCanvas_ = nullptr;
    for (Transform* t = transform()->parent(); t && !parentCanvas_; t = t->parent())
        parentCanvas_ = EnabledCanvasOn(t->gameObject());
    // A null answer is cached too: the generation, not the pointer, tells whether the question has
    // been asked.
    parentFor_ = generation;
    return parentCanvas_;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

// Gives the canvas itself when nothing is above it, so the result is never null.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Canvas* c = parentCanvas(); c; c = c->parentCanvas()) root = c;
    return root;
}

bool Canvas::isSortingRoot() const { return overrideSorting_ || isRootCanvas(); }

// Climbs to the nearest canvas that overrides sorting, or to the root if none does.
Canvas* Canvas::sortingCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (!c->isSortingRoot()) {
        Canvas* up = c->parentCanvas();
        if (!up) break;
        c = up;
    }
    return c;
}

int Canvas::renderOrder() const {
    std::vector<const Canvas*> order;
    for (const Canvas* c : Active())
        if (c->isSortingRoot()) order.push_back(c);
    // The sort is stable, so equal orders keep their order of enabling: orders 5, 0, 5 get ranks
    // 1, 0, 2. A nested canvas shares the rank of its sorting root.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    const Canvas* mine = sortingCanvas();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == mine) return static_cast<int>(i);
    return -1;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->worldCamera();
    // Null when no camera is set, as for an overlay; UpdateRootRect likewise lays such a canvas
    // out in screen pixels. Only a world-space canvas falls back to the main camera.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return camera;
    return camera ? camera : Camera::main();
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = root->worldCamera()) return camera->pixelRect();
    }
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// --- the root rectangle ----------------------------------------------------------------

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled() || !isRootCanvas()) return;
    // The scaler goes before scaleFactor_ is read below, so a factor it sets takes effect in this
    // same pass.
    if (auto* scaler = FindComponentAs<CanvasScaler>(*gameObject()); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    // A world-space canvas keeps the size and placement it was given, though its scaler has still
    // run.
    if (renderMode_ == RenderMode::WorldSpace) return;

    const float s = scaleFactor_;
    const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    Vector2 pixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Without a camera one world unit is one pixel: a 1920 by 1080 screen at scale 2 gives a
    // rectangle of 960 by 540 units, scaled by 2 and centred on (960, 540).
    Vector3 centre(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity();
    float worldPerUnit = s;
    if (camera) {
        pixels = Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
        const float d = planeDistance_;
        centre = camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, d));
        const Vector3 left = camera->ViewportToWorldPoint(Vector3(0.0f, 0.5f, d));
        const Vector3 right = camera->ViewportToWorldPoint(Vector3(1.0f, 0.5f, d));
        // Measures how wide the view is at the plane's distance: 16 world units across 1600 pixels
        // at scale 2 gives 0.02 per canvas unit, and the 800 units of width then cover those 16
        // again. A camera with no pixel width falls back to the plain scale.
        worldPerUnit = pixels.x > 0.0f ? Vector3::Distance(left, right) / pixels.x * s : s;
        rotation = camera->transform()->rotation();
    }

    // Each property is written only if it differs, so an update in which nothing moved leaves the
    // transform untouched. Both anchors sit on one point, which makes the size delta below the
    // full size.
    if (Differs(rt->anchorMin(), Vector2::zero())) rt->SetAnchorMin(Vector2::zero());
    if (Differs(rt->anchorMax(), Vector2::zero())) rt->SetAnchorMax(Vector2::zero());
    if (Differs(rt->pivot(), Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
    const Vector2 size(pixels.x / s, pixels.y / s);
    if (Differs(rt->sizeDelta(), size)) rt->SetSizeDelta(size);
    Vector3 scale(worldPerUnit, worldPerUnit, worldPerUnit);
    // Divides out the parent's scale so the world scale comes out as wanted: 2 under a parent
    // scaled by 4 needs a local 0.5.
    if (const Transform* p = rt->parent()) {
        const Vector3 ps = p->lossyScale();
        scale = Vector3(SafeDivide(scale.x, ps.x), SafeDivide(scale.y, ps.y), SafeDivide(scale.z, ps.z));
    }
    if (Differs(rt->localScale(), scale)) rt->SetLocalScale(scale);
    if (Quaternion::Angle(rt->rotation(), rotation) > 1e-3f) rt->SetRotation(rotation);
    // World position goes last, once the anchors, pivot and size it depends on are settled.
    if (Differs(rt->position(), centre)) rt->SetPosition(centre);
}

namespace detail::ui {
// Refits the roots without rebuilding layouts, holding them as Refs for the same reason as
// ForceUpdateCanvases.
void OnScreenChanged() {
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : Active())
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (const auto& ref : roots)
        if (Canvas* c = ref.get()) c->UpdateRootRect();
}
}  // namespace detail::ui

}  // namespace Engine
