#pragma once

#include "engine/input/event_handlers.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// On a UI highlighter's object: passes its touches to the element handler, which hands them
// to the running step.
class TutorialHighlighterInput : public KestrunFramework::CustomBehaviour,
                                 public Engine::IPointerClickHandler,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IBeginDragHandler,
                                 public Engine::IDragHandler,
                                 public Engine::IEndDragHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};

}  // namespace Orvyn::CoreGame
