#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Puzzle master's goals popup as its explanation tutorial points at it (PuzzleMasterMainView).
class IPuzzleMasterTutorialScreen {
public:
    virtual ~IPuzzleMasterTutorialScreen() = default;
    // The popup's info button; nullptr while the popup does not show.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the explanation as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
