#pragma once

#include <limits>
#include <vector>

#include "engine/input/raycast_result.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Camera;
class PointerEventData;

// Finds what a pointer is over for the event system: UI graphics on a canvas
// (GraphicRaycaster) or 2D colliders seen by a camera (Physics2DRaycaster). Live raycasters
// (enabled, on active objects) all take part; subclasses that override OnEnable or
// OnDisable must call these versions.
class BaseRaycaster : public Behaviour {
public:
    static const std::vector<BaseRaycaster*>& ActiveRaycasters();

    // Appends what the pointer's position hits, setting each result's module to this.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera results are seen through; nullptr for overlay canvases.
    virtual Camera* eventCamera() const = 0;
    // Higher priorities sort first, before sorting layers and orders: overlay canvases use
    // their sort order and drawing order, everything else the lowest value.
    virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
    // Whether results count as "the pointer is over the UI" (IsPointerOverGameObject).
    virtual bool isUserInterface() const { return false; }
    // The top-most raycaster up this object's parents (this one when there is none above):
    // results of one root compare by drawing depth.
    BaseRaycaster* rootRaycaster() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
