#pragma once

#include "engine/input/base_raycaster.h"
#include "engine/world/layer_mask.h"

namespace Engine {

// Sits on a Camera and finds the 2D colliders under a pointer through it: the camera's ray
// through the pointer against colliders on the layers both the camera draws and the event
// mask allows. Results carry the sorting layer and order of a renderer on the collider's
// object (0 and 0 without one) and the distance along the ray.
class Physics2DRaycaster : public BaseRaycaster {
public:
    LayerMask eventMask() const { return eventMask_; }
    void SetEventMask(LayerMask mask) { eventMask_ = mask; }
    int finalEventMask() const;
    // At most this many hits per pointer (0: no limit).
    int maxRayIntersections() const { return maxHits_; }
    void SetMaxRayIntersections(int value) { maxHits_ = value < 0 ? 0 : value; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;

private:
    LayerMask eventMask_{LayerMask::kEverything};
    int maxHits_ = 0;
};

}  // namespace Engine
