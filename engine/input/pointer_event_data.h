#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/raycast_result.h"
#include "engine/math/vector2.h"

namespace Engine {

class Camera;
class EventSystem;
class GameObject;

// What every event carries: the event system that sent it, and whether a handler has
// claimed it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One pointer (a finger or the mouse) as the event system tracks it from press to release.
// Positions are screen pixels, (0, 0) at the bottom-left corner. The objects are handles:
// they test false once the object is destroyed.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    // -1 the mouse (primary button), 0 and up the fingers.
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    // Movement since the last step of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    int clickCount = 0;

    // What the pointer is over now, and what it was over when pressed.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object the pointer is over (the first ray-test result), and the objects that
    // received enter events, from it up its parents.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The handler of the press (a pointer-down, else a click handler up the parents of
    // the pressed object), the object actually hit, the click handler and the previous press.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> lastPress;
    // The drag handler found up the parents at the press.
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    GameObject* pointerCurrentRaycastObject() const { return pointerCurrentRaycast.gameObject.get(); }
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine
