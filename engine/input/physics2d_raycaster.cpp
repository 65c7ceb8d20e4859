/*
 * Turns a pointer position into a ray through the camera on the same object and appends one result
 * per 2D collider hit. The camera is looked up on each call, and without an active one, or with
 * the pointer outside its pixel rectangle, the list is left untouched.
 */
#include "engine/input/physics2d_raycaster.h"

#include <cmath>

#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "engine/world/physics2d.h"
#include "engine/world/renderer.h"

namespace Engine {

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

// Layer bits set in both masks survive: 0b0110 and 0b0011 leave 0b0010. Without a camera the event
// mask stands alone.
int Physics2DRaycaster::finalEventMask() const {
    const Camera* camera = eventCamera();
    return camera ? camera->cullingMask() & eventMask_.value : eventMask_.value;
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const Vector2 position = eventData.position;
    const Rect pixels = camera->pixelRect();
    if (!pixels.Contains(position)) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    const float along = ray.direction.z;
    // Dividing by the direction's z stretches the clip range along a slanted ray: range 100 at z
    // 0.5 gives 200. A ray almost parallel to the z plane gets no limit instead of a near-zero
    // division.
    const float length = std::abs(along) < 1e-6f ? Mathf::Infinity
                                                 : std::abs((camera->farClipPlane() - camera->nearClipPlane()) / along);
    auto hits = Physics2D::GetRayIntersectionAll(ray, length, finalEventMask());
    if (maxHits_ > 0 && static_cast<int>(hits.size()) > maxHits_) hits.resize(maxHits_);
    for (const RaycastHit2D& hit : hits) {
        GameObject* object = hit.collider->gameObject();
        const Renderer* renderer = object->GetComponent<Renderer>();
        RaycastResult result;
        result.gameObject = object;
        result.module = this;
        result.distance = hit.distance;
        // Counts results already in the list, so numbering continues after earlier entries.
        result.index = static_cast<float>(resultAppendList.size());
        result.sortingLayer = renderer ? renderer->sortingLayerID() : 0;
        result.sortingOrder = renderer ? renderer->sortingOrder() : 0;
        result.worldPosition = Vector3(hit.point.x, hit.point.y, hit.collider->depth());
        result.worldNormal = Vector3(hit.normal.x, hit.normal.y, 0.0f);
        result.screenPosition = position;
        resultAppendList.push_back(result);
    }
}

}  // namespace Engine
