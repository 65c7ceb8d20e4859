#pragma once

namespace Engine {

class BaseEventData;
class PointerEventData;

// The event receivers. A component receives an event by deriving from the handler
// interface as well as from Behaviour (class Item : public Behaviour, public
// IPointerDownHandler); the event system finds it with a dynamic_cast, and only while the
// behaviour is enabled on an active object.
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};

struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// Sent to the selected object once a frame.
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
// Return (or keypad Enter) and Escape while an object is selected and navigation events are on.
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
struct ICancelHandler : virtual IEventSystemHandler {
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace Engine
