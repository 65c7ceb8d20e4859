#include "engine/ui/widgets/button.h"

#include "engine/input/pointer_event_data.h"

namespace Engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // A listener may have switched the button off or destroyed it.
    if (IsAlive() && IsActive()) EvaluateAndTransitionToSelectionState();
}

}  // namespace Engine
