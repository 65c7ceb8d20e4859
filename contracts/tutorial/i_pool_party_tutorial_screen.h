#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Pool party's race screen as its tutorial points at it (PoolPartyMainView).
class IPoolPartyTutorialScreen {
public:
    virtual ~IPoolPartyTutorialScreen() = default;
    // The screen's info button; nullptr while the screen is not shown.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the rules as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
