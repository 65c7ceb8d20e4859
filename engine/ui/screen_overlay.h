#pragma once

#include <optional>
#include <string>

#include "engine/math/vector2.h"

namespace Engine {

class GameObject;
class Transform;

// A window drawn over every canvas of the scene below it (a confirmation sheet, a tutorial's
// dim): a root of its own with a canvas at the given sorting order, on the named sorting
// layer when there is one, scaled to the reference resolution when one is given, and a
// raycaster, so that its full-screen shade takes the presses meant for the scene under it.
struct ScreenOverlay {
    struct Options {
        int sortingOrder = 0;
        // The canvas's sorting layer; empty keeps the default layer.
        std::string sortingLayer;
        // Scales the overlay with the screen, matching width and height halfway.
        std::optional<Vector2> referenceResolution;
    };

    // The overlay's root, at the top of the current scene.
    static GameObject* Create(const std::string& name, const Options& options);
    // A child that covers its parent whole: the overlay's shade.
    static GameObject* FullScreen(const std::string& name, Transform* parent);
};

}  // namespace Engine
