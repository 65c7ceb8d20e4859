/*
 * Turns the separate event handler interfaces into one lookup by kind. Each handler passes its own
 * EventTriggerType to Execute, which walks triggers_ in order and invokes the entries of that
 * kind. Callbacks are free to change the list or destroy the trigger while Execute is running, so
 * its loop relies on copies and repeated checks.
 */
#include "engine/ui/widgets/event_trigger.h"

#include "engine/input/pointer_event_data.h"

namespace Engine {

// Existing entries of the same kind are not searched or merged: adding twice for one kind makes
// two entries, called in the order they were added.
UIEvent<EventTrigger, BaseEventData&>& EventTrigger::AddEntry(EventTriggerType type, const Object* owner,
                                                std::function<void(BaseEventData&)> callback) {
    Entry& entry = triggers_.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener(owner, std::move(callback));
    return entry.callback;
}

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // Callbacks may add entries (the list may move) or destroy the trigger: each matching
    // entry's event is copied out before it runs.
    const size_t count = triggers_.size();
    // The count is taken up front, so an entry appended by a callback waits for the next event;
    // the second test covers callbacks that shorten the list.
    for (size_t i = 0; i < count && i < triggers_.size(); ++i) {
        if (triggers_[i].eventID != id) continue;
        const UIEvent<EventTrigger, BaseEventData&> callback = triggers_[i].callback;
        callback.Invoke(eventData);
        // Once the trigger is destroyed, triggers_ must not be read again.
        if (!IsAlive()) return;
    }
}

// Pointer data travels as BaseEventData, so a callback that needs the position or button has to
// cast it back.
void EventTrigger::OnPointerEnter(PointerEventData& e) { Execute(EventTriggerType::PointerEnter, e); }
void EventTrigger::OnPointerExit(PointerEventData& e) { Execute(EventTriggerType::PointerExit, e); }
void EventTrigger::OnPointerDown(PointerEventData& e) { Execute(EventTriggerType::PointerDown, e); }
void EventTrigger::OnPointerUp(PointerEventData& e) { Execute(EventTriggerType::PointerUp, e); }
void EventTrigger::OnPointerClick(PointerEventData& e) { Execute(EventTriggerType::PointerClick, e); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) { Execute(EventTriggerType::InitializePotentialDrag, e); }
void EventTrigger::OnBeginDrag(PointerEventData& e) { Execute(EventTriggerType::BeginDrag, e); }
void EventTrigger::OnDrag(PointerEventData& e) { Execute(EventTriggerType::Drag, e); }
void EventTrigger::OnEndDrag(PointerEventData& e) { Execute(EventTriggerType::EndDrag, e); }
void EventTrigger::OnDrop(PointerEventData& e) { Execute(EventTriggerType::Drop, e); }
void EventTrigger::OnScroll(PointerEventData& e) { Execute(EventTriggerType::Scroll, e); }
void EventTrigger::OnUpdateSelected(BaseEventData& e) { Execute(EventTriggerType::UpdateSelected, e); }
void EventTrigger::OnSelect(BaseEventData& e) { Execute(EventTriggerType::Select, e); }
void EventTrigger::OnDeselect(BaseEventData& e) { Execute(EventTriggerType::Deselect, e); }
void EventTrigger::OnSubmit(BaseEventData& e) { Execute(EventTriggerType::Submit, e); }
void EventTrigger::OnCancel(BaseEventData& e) { Execute(EventTriggerType::Cancel, e); }

}  // namespace Engine
