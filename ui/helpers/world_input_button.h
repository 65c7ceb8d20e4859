/*
 * Turns pointer input on a world object into three events other code can listen to; it holds no
 * state beyond them and does no filtering, so a handler call means exactly one Invoke.
 */
#pragma once

#include "engine/input/event_handlers.h"
#include "engine/ui/widgets/ui_event.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A button for world-space objects: pointer click, down and up raise their events.
class WorldInputButton : public KestrunFramework::CustomBehaviour,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    Engine::UIEvent<WorldInputButton> onClickEvent;
    Engine::UIEvent<WorldInputButton> onPointerDownEvent;
    Engine::UIEvent<WorldInputButton> onPointerUpEvent;

    // The pointer data stops here: Invoke passes nothing on, so a listener learns that the input
    // happened but not where.
    void OnPointerClick(Engine::PointerEventData&) override { onClickEvent.Invoke(); }
    void OnPointerDown(Engine::PointerEventData&) override { onPointerDownEvent.Invoke(); }
    void OnPointerUp(Engine::PointerEventData&) override { onPointerUpEvent.Invoke(); }
};

}  // namespace Orvyn::UI
