#pragma once

#include <functional>

#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::MetaGame {

// The icon over a placed decor item with options, through which the player chooses another
// variant. It stays an engine behaviour, outside every scene library (icons come and go with
// their areas); it reaches the area manager and area edit mode through the current library.
// A press on its 2D collider hides the icons of edit mode and runs the click action.
class DecoreIcon : public Engine::Behaviour, public Engine::IPointerDownHandler {  // no CustomBehaviour: in no library
public:
    using Action = std::function<void()>;

    // Keeps the action and lets the shown area's icon events show and hide this icon.
    void RegisterOnClickAction(Action onClickAction);

    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    Action _onClickAction;
};

}  // namespace Orvyn::MetaGame
