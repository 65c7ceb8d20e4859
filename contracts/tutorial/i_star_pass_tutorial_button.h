#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The map screen's star pass button as the star pass's tutorial points at it
// (StarPassMetaButton).
class IStarPassTutorialButton {
public:
    virtual ~IStarPassTutorialButton() = default;
    // The button's face; nullptr when it has none.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the star pass window as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
