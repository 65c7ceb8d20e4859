#pragma once

#include <functional>

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// What the tutorial manager and the steps ask of the tutorial presentation (the dim
// background, the highlighters with their input relays, the hand). The presentation
// component implements it and is found in the scene library; without one nothing is drawn
// and no highlighter input arrives.
class ITutorialElementHandler {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialElementHandler() = default;

    // Shows or hides the dim background; when showing, with that alpha (0 shows nothing but
    // still blocks touches).
    virtual void SetActivateBackGround(bool active, float alpha) = 0;
    // Background, chat, hand and every highlighter off in one call.
    virtual void StopTutorialFourceFully() = 0;

    // The running step's handlers for input on the highlighter. Each registration switches the
    // background on at alpha 0.8; the tap registration switches it off instead when
    // activateBackground is false.
    virtual void RegisterOnHighlighterTap(Action onTap, bool activateBackground) = 0;
    virtual void RegisterOnHighligherPointerDown(Action onPointerDown) = 0;
    virtual void RegisterOnHighlighterPointerUp(Action onPointerUp) = 0;
    virtual void RegisterOnHighlighterEndDrag(Action onEndDrag) = 0;
    // Clears all four handlers.
    virtual void DeregisterOnHighlighterActions() = 0;

    // The hand over a target (tapping animation), or hidden; the target may be null when hiding.
    virtual void SetActiveTapHand(bool active, Engine::Transform* target) = 0;
    virtual void SetActiveHoldHand(bool active, Engine::Transform* target) = 0;
    // The dragging hand from start to end, or hidden.
    virtual void SetActiveDragHand(bool active, Engine::Transform* start, Engine::Transform* end) = 0;
};

}  // namespace Orvyn::CoreGame
