#pragma once

namespace Engine {
class Canvas;
}

namespace Orvyn::UI {

// What toasts need of the holder of the main canvas reference (the reward-flight
// toolkit's CanvasRefHolder, not built yet): the canvas text toasts are parented under.
// A component of the scene library implements it.
struct ICanvasRefHolder {
    virtual ~ICanvasRefHolder() = default;
    virtual Engine::Canvas* mainCanvas() const = 0;
};

}  // namespace Orvyn::UI
