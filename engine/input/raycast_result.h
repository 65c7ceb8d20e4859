#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

class BaseRaycaster;
class GameObject;

// One object a pointer's ray test found, with what the event system sorts by.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it.
    Ref<BaseRaycaster> module;
    // Along the camera's ray; 0 for overlay canvases.
    float distance = 0.0f;
    // Its place in the raycasters' output, the last tie-break.
    float index = 0.0f;
    // Drawing depth within its canvas (UI); 0 for world objects.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return static_cast<bool>(module) && static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace Engine
