#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/prefab.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::UI {

class CommonToastMessageAnimation;

// Orders toasts: a localised text toast on the main canvas, or an event-token toast under
// the manager. There is no queue: every toast is a new, independent copy.
class ToastMessageManager : public KestrunFramework::CustomBehaviour {
public:
    // Root: a component implementing IEventTokenToastMessageAnimation.
    Engine::Prefab eventTokenToastMessageAnimation;
    // Root: a CommonToastMessageAnimation.
    Engine::Prefab commonToastMessageAnimation;

    // `message` is a localisation term; `parameters` fill its "{[Count1]}", "{[Count2]}", ...
    // The main canvas is looked up (ICanvasRefHolder) at each call; without one the toast
    // goes under the manager (logged). Returns the toast, or nullptr when none was made.
    CommonToastMessageAnimation* PlayCommonToastMessageAnimation(
        const Engine::Vector3& startPos, std::string_view message,
        const std::optional<std::vector<std::string>>& parameters = std::nullopt);
    void PlayEventTokenToastMessageAnimation(const Engine::Vector3& startPos, Engine::Sprite* image);
    // The middle of the main canvas, where a notice that belongs to no tapped object starts
    // (the world origin of a screen-filling canvas); the origin without a canvas.
    Engine::Vector3 MainCanvasCentre() const;
};

}  // namespace Orvyn::UI
