#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Hot plate's start popup as its tutorial points at it (HotPlateStartView).
class IHotPlateTutorialScreen {
public:
    virtual ~IHotPlateTutorialScreen() = default;
    // The popup's free button; nullptr while the popup or the button is not shown.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: starts the free run as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
