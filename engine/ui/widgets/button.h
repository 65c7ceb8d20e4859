#pragma once

#include "engine/input/event_handlers.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

// A push button: a click (press and release over it) or a submit while it is selected calls
// the onClick listeners, when the button is live and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<Button> onClick;

    // A press as a player makes it: nothing happens while the button is inactive or not
    // interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace Engine
