#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The leaderboard's screen as its info tutorial points at it (LeaderBoardView).
class ILeaderboardTutorialScreen {
public:
    virtual ~ILeaderboardTutorialScreen() = default;
    // The screen's info button; nullptr while the screen does not show or its bars still move.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the rules as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

}  // namespace Orvyn::CoreGame
