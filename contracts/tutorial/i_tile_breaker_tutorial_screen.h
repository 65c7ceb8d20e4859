#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The tile breaker's event screen as its tutorial points at it (TileBreakerGamePlayView).
class ITileBreakerTutorialScreen {
public:
    virtual ~ITileBreakerTutorialScreen() = default;
    // A tile over the board's soda bottle (else over its first hidden item); nullptr while the
    // screen is not shown or no item is hidden.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: breaks that tile as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
