#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/raycast_result.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class GameObject;
namespace detail {
struct PointerSample;
struct RawInputEvent;
void ProcessEventSystems(const std::vector<PointerSample>&, const std::vector<RawInputEvent>&);
}  // namespace detail

// Turns pointer input into events on the objects under the pointers, once a frame in the
// input phase, as the usual engine's event system with its standalone input module does:
//
// - Every live raycaster tests the pointer; results sort top-most first (RaycastAll): by
//   camera depth, then overlay canvases by sort order and drawing order, then sorting layer
//   and order, then drawing depth within one canvas, then distance. The first result is
//   what the pointer is over.
// - Press: pointer-down bubbles from the object hit up its parents to the first handler;
//   that object (else the click handler up the parents) is the press. The drag handler up
//   the parents gets initialise-potential-drag.
// - Moving: enter and exit along the parents; once the pointer has moved
//   pixelDragThreshold pixels from the press, begin-drag then drag go to the drag handler
//   (a press on another object gets its pointer-up then and cannot click any more).
// - Release: pointer-up to the press; click when released over the same click handler;
//   drop bubbling from the object under the pointer when a drag was on; then end-drag.
//   A finger's exit events follow and its data is forgotten.
// - The selected object gets update-selected each frame and, with navigation events on,
//   submit (Return) and cancel (Escape); a press elsewhere clears the selection.
//
// Only the current event system (the first live one) works. Disabling it (blocking all UI
// input) forgets every pointer without further events and clears the selection.
// Creating one plugs the input phase in, so nothing else needs installing.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }
    // Deselects the old object and selects the new one (nothing when they are the same).
    // Selecting from inside a select or deselect handler is refused with an error line.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // True when the pointer's last ray test found a UI graphic (any pointer for the first form).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // Every live raycaster's results for the pointer's position, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return navigation_; }
    void SetSendNavigationEvents(bool value) { navigation_ = value; }

    // The event data of a pointer the system is tracking, or nullptr.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void detail::ProcessEventSystems(const std::vector<detail::PointerSample>&,
                                            const std::vector<detail::RawInputEvent>&);
    struct Tracked {
        explicit Tracked(EventSystem* system) : data(system) {}
        PointerEventData data;
        bool overUI = false;
    };

    void ProcessFrame(const std::vector<detail::PointerSample>& pointers, const std::vector<detail::RawInputEvent>& keys);
    void ProcessPointer(const detail::PointerSample& sample);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over, bool finger);
    void Drag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& eventData);
    void ForgetPointers();

    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool activated_ = false;
    int dragThreshold_ = 10;
    bool navigation_ = true;
    std::map<int, std::shared_ptr<Tracked>> pointers_;
    mutable std::vector<RaycastResult> scratch_;
};

}  // namespace Engine
