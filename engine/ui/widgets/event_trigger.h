#pragma once

#include <functional>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// Hands the events that reach its object to callbacks, per kind of event: a list of entries,
// each an event kind with its callbacks, called with the event's data (a PointerEventData for
// pointer events). Entries run in list order.
//
// The trigger receives every kind of event, so it also stops their bubbling: a drag that
// starts on a child reaches the nearest trigger (or other drag handler) up the parents.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<EventTrigger, BaseEventData&> callback;
    };

    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }
    // Appends an entry for the kind with this callback, skipped once the owner is gone.
    // Returns the entry's callbacks, valid until the list next changes.
    UIEvent<EventTrigger, BaseEventData&>& AddEntry(EventTriggerType type, const Object* owner,
                                      std::function<void(BaseEventData&)> callback);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

private:
    void Execute(EventTriggerType id, BaseEventData& eventData);

    std::vector<Entry> triggers_;
};

}  // namespace Engine
