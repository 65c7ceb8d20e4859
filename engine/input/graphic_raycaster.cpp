/*
 * Finds the UI graphics under a pointer on one canvas and appends them to the caller's result
 * list, highest depth first. Raycast rejects points outside the view, works out how far the
 * pointer ray gets before a blocking 2D collider, gathers the graphics that accept the point in
 * hits_, sorts them, then drops those turned away, behind the ray origin or behind the blocker.
 * When there is no event camera, RefreshBoxes first supplies cached bounding boxes that let
 * distant graphics skip the full test. The boxes run parallel to the registry's graphic list, so
 * one index must serve both.
 */
#include "engine/input/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_cast.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_internal.h"
#include "engine/world/camera.h"
#include "engine/world/physics2d.h"
#include "engine/world/sorting_layers.h"

namespace Engine {

namespace {

// A canvas names its sorting layer; an unknown name sorts as Default, without a warning on
// every pointer move.
int LayerId(const std::string& name) {
    for (const auto& layer : SortingLayers::layers())
        if (layer.name == name) return layer.id;
    return 0;
}

// Rect transforms all the way up: their moves all count in the transform epoch.
bool RectChainToRoot(const Transform* t) {
    for (; t; t = t->parent())
        if (!ClassCast<const RectTransform>(t)) return false;
    return true;
}

}  // namespace

// Rebuilds boxes_ only when the canvas, the list's address or size, the transform epoch or the
// hierarchy generation differs from the last build. The list is not compared element by element,
// so a swap of graphics at equal length has to show up in one of the two counters.
void GraphicRaycaster::RefreshBoxes(const Canvas* canvas, const std::vector<Graphic*>& graphics) {
    const uint64_t generation = detail::ui::HierarchyGeneration();
    if (boxesCanvas_ == canvas && boxesList_ == &graphics && boxes_.size() == graphics.size() &&
        boxesEpoch_ == detail::ui::TransformEpoch() && boxesGeneration_ == generation)
        return;
    // Reading a rectangle may settle a freshly made one, which moves its children: measure
    // again until a pass changes nothing.
    for (int pass = 0; pass < 3; ++pass) {
        const uint64_t before = detail::ui::TransformEpoch();
        boxes_.clear();
        boxes_.reserve(graphics.size());
        for (const Graphic* graphic : graphics) {
            const RectTransform* rect = graphic->rectTransform();
            if (!rect || !RectChainToRoot(rect)) {
                // The placeholder keeps boxes_[i] lined up with graphics[i]; Raycast sees usable
                // as false and runs the full test.
                boxes_.push_back({0, 0, 0, 0, false});
                continue;
            }
            const auto corners = rect->GetWorldCorners();
            // Starting from the first corner and widening over all of them gives an upright box
            // around a rotated rectangle too.
            Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y, true};
            for (const Vector3& c : corners) {
                box.xMin = std::min(box.xMin, c.x);
                box.yMin = std::min(box.yMin, c.y);
                box.xMax = std::max(box.xMax, c.x);
                box.yMax = std::max(box.yMax, c.y);
            }
            boxes_.push_back(box);
        }
        if (detail::ui::TransformEpoch() == before) break;
    }
    boxesCanvas_ = canvas;
    boxesList_ = &graphics;
    // Read after measuring, because measuring can itself advance the epoch; the value from before
    // would make the next call rebuild for nothing.
    boxesEpoch_ = detail::ui::TransformEpoch();
    boxesGeneration_ = detail::ui::HierarchyGeneration();
}

Canvas* GraphicRaycaster::canvas() const { return FindComponentAs<Canvas>(*gameObject()); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->sortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    // The drawing order comes from the root canvas, while sortOrderPriority reads this canvas's
    // own sorting order.
    if (c && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const std::vector<Graphic*>& graphics = GraphicRegistry::GetRaycastableGraphicsForCanvas(c);
    if (graphics.empty()) return;

    const Camera* camera = eventCamera();
    const Vector2 position = eventData.position;
    // Nothing outside the camera's view (or the screen).
    Vector3 viewport;
    if (camera) {
        viewport = camera->ScreenToViewportPoint(Vector3(position.x, position.y, 0.0f));
    } else {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // On a 1920 pixel wide screen x = 960 gives 0.5. A zero-sized screen gives -1, which the
        // range check below turns into no hits.
        viewport = Vector3(w > 0 ? position.x / w : -1.0f, h > 0 ? position.y / h : -1.0f, 0.0f);
    }
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;

    // A canvas without a camera counts as overlay whatever its render mode: no ray is built for
    // it, so blocking and ray distance do not apply.
    const bool overlay = !camera || c->renderMode() == RenderMode::ScreenSpaceOverlay;
    Ray ray;
    if (camera) ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    float hitDistance = Mathf::Infinity;
    if (!overlay && (blocking_ == BlockingObjects::TwoD || blocking_ == BlockingObjects::All)) {
        const float along = ray.direction.z;
        // The clip range is measured along z, so a slanted ray must be longer to cover it: a range
        // of 100 with direction.z of 0.5 gives 200. A ray almost square to z would divide by
        // nearly zero and gets an unlimited length instead.
        const float length = std::abs(along) < 1e-6f ? Mathf::Infinity
                                                     : std::abs((camera->farClipPlane() - camera->nearClipPlane()) / along);
        if (RaycastHit2D hit = Physics2D::GetRayIntersection(ray, length, blockingMask_.value)) hitDistance = hit.distance;
    }

    // Overlay graphics far from the pointer are passed over by their screen box (with a
    // hair of slack for rounding); a graphic whose padding grows it takes the full test.
    const bool boxed = !camera;
    if (boxed) RefreshBoxes(c, graphics);
    constexpr float kSlack = 0.01f;
    hits_.clear();
    for (size_t i = 0; i < graphics.size(); ++i) {
        const Graphic* graphic = graphics[i];
        if (boxed && boxes_[i].usable) {
            const Box& b = boxes_[i];
            const Vector4& padding = graphic->raycastPadding();
            // Negative padding lets a graphic accept points outside its rectangle, so its box
            // cannot rule it out.
            const bool grows = padding.x < 0 || padding.y < 0 || padding.z < 0 || padding.w < 0;
            if (!grows && (position.x < b.xMin - kSlack || position.x > b.xMax + kSlack || position.y < b.yMin - kSlack ||
                           position.y > b.yMax + kSlack))
                continue;
        }
        if (!graphic->Raycast(position, camera)) continue;
        // The far plane test uses the graphic's own position, not the point that was hit.
        if (camera && camera->WorldToScreenPoint(graphic->transform()->position()).z > camera->farClipPlane()) continue;
        hits_.push_back({graphic, graphic->depth()});
    }
    // The sort is stable, so graphics of equal depth stay in the order the registry lists them.
    std::stable_sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    const int layer = LayerId(c->sortingLayerName());
    const int order = c->sortingOrder();
    for (const auto& [graphic, depth] : hits_) {
        GameObject* object = graphic->gameObject();
        // The rect transform's cached matrix gives the same as walking the parents, faster.
        Vector3 forward, where;
        if (const RectTransform* rect = graphic->rectTransform()) {
            const Matrix4x4& m = rect->cachedLocalToWorld();
            forward = m.MultiplyVector(Vector3::forward()).normalized();
            where = m.GetPosition();
        } else {
            forward = object->transform()->forward();
            where = object->transform()->position();
        }
        if (ignoreReversed_) {
            bool facing;
            if (!camera) {
                // With no camera the viewer looks along +z: an unrotated graphic gives 1 and
                // passes, one turned half round the y axis gives -1 and is skipped.
                facing = Vector3::Dot(Vector3::forward(), forward) > 0.0f;
            } else {
                const Transform* ct = camera->transform();
                const Vector3 nearPlane = ct->forward() * camera->nearClipPlane();
                // Compares the graphic's forward with the direction from the camera's near plane
                // to the graphic, so perspective views judge each graphic from where it stands.
                facing = Vector3::Dot(where - ct->position() - nearPlane, forward) >= 0.0f;
            }
            if (!facing) continue;
        }
        float distance = 0.0f;
        if (!overlay) {
            const float facingRay = Vector3::Dot(forward, ray.direction);
            // Intersects the ray with the graphic's plane. With the plane 10 units ahead and a dot
            // product of 0.5 between forward and ray, the distance is 10 / 0.5 = 20. A ray
            // parallel to the plane counts as distance 0, and a negative distance means the plane
            // lies behind the origin.
            distance = facingRay != 0.0f ? Vector3::Dot(forward, where - ray.origin) / facingRay : 0.0f;
            if (distance < 0.0f) continue;
        }
        // A graphic at exactly the collider's distance is blocked too. Without a blocker
        // hitDistance is infinite and this drops no finite distance.
        if (distance >= hitDistance) continue;

        RaycastResult result;
        result.gameObject = object;
        result.module = this;
        result.distance = distance;
        // Counts on from whatever the list held before this call, so results appended by several
        // raycasters keep distinct, rising indices.
        result.index = static_cast<float>(resultAppendList.size());
        result.depth = depth;
        result.sortingLayer = layer;
        result.sortingOrder = order;
        result.worldPosition = overlay ? Vector3(position.x, position.y, where.z) : ray.GetPoint(distance);
        result.worldNormal = -forward;
        result.screenPosition = position;
        resultAppendList.push_back(result);
    }
}

}  // namespace Engine
