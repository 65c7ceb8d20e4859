#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The tutorial overlay is an overlay canvas, whose world space is the screen in pixels;
// its targets are UI (of any canvas) or board objects seen through the main camera. These
// map both kinds to screen pixels (y up).
struct TutorialScreenSpace {
    // Nothing for a world object when there is no main camera.
    static std::optional<Engine::Vector3> ScreenPointOf(const Engine::Transform* target);
    static std::optional<Engine::Vector3> ScreenPointOfWorld(const Engine::Transform* relativeTo,
                                                             const Engine::Vector3& world);
    // Where a screen point lies in the world space of the object's canvas (or of the main
    // camera for a world object); z is kept from `keepZ`.
    static std::optional<Engine::Vector3> ScreenToWorldOf(const Engine::Transform* relativeTo,
                                                          const Engine::Vector3& screen, float keepZ);
    // A rect transform's corners; a point for other objects.
    static std::optional<Engine::Rect> ScreenRectOf(const Engine::Transform* target);
};

}  // namespace Orvyn::CoreGame
