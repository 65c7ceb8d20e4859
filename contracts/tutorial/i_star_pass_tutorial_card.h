#pragma once

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// A reward card of the star pass window as the star pass's tutorial points at it
// (StarPassBaseSlotView).
class IStarPassTutorialCard {
public:
    virtual ~IStarPassTutorialCard() = default;
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The card's claim button, which shows once the window's slot bars have filled; nullptr
    // when the card has none.
    virtual Engine::Button* TutorialClaimButton() const = 0;
    // The step's tap: claims the reward when its claim button shows, else does nothing.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
