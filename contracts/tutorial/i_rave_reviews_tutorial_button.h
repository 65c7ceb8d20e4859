#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The rave reviews' button on the merge-board bar as its two tutorials point at it
// (RaveReviewButton).
class IRaveReviewsTutorialButton {
public:
    virtual ~IRaveReviewsTutorialButton() = default;
    // The button's smiley; nullptr when the button has none.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the round popup as the player's tap would, without its report.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
