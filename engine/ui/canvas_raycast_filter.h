#pragma once

#include "engine/math/vector2.h"

namespace Engine {

class Camera;

// A component that can refuse a pointer hit on the graphics at and below its object: masks
// refuse points outside their rectangle, canvas groups refuse all points when they do not
// block raycasts. Graphic::Raycast asks every filter from the graphic up to its canvas.
struct ICanvasRaycastFilter {
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

}  // namespace Engine
