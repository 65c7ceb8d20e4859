#pragma once

#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/ui_event.h"

namespace Orvyn::UI {

// A button for world-space objects: pointer click, down and up raise their events.
class WorldInputButton : public Engine::Behaviour,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    Engine::UIEvent<WorldInputButton> onClickEvent;
    Engine::UIEvent<WorldInputButton> onPointerDownEvent;
    Engine::UIEvent<WorldInputButton> onPointerUpEvent;

    void OnPointerClick(Engine::PointerEventData&) override { onClickEvent.Invoke(); }
    void OnPointerDown(Engine::PointerEventData&) override { onPointerDownEvent.Invoke(); }
    void OnPointerUp(Engine::PointerEventData&) override { onPointerUpEvent.Invoke(); }
};

}  // namespace Orvyn::UI
