#pragma once

namespace Orvyn::CoreGame {

class IStarPassTutorialCard;

// The star pass window as the star pass's tutorial finds the reward it points at
// (StarPassView).
class IStarPassTutorialWindow {
public:
    virtual ~IStarPassTutorialWindow() = default;
    // The free reward of the level reached (the first level's before any is); nullptr when the
    // window has no slot.
    virtual IStarPassTutorialCard* TutorialRewardCard() const = 0;
};

}  // namespace Orvyn::CoreGame
