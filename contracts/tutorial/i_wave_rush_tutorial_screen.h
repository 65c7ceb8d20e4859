#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Wave rush's race screen as its tutorial points at it (WaveRushView).
class IWaveRushTutorialScreen {
public:
    virtual ~IWaveRushTutorialScreen() = default;
    // The screen's info button; nullptr while the screen is not shown.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the rules as the player's tap would.
    virtual void OnTutorialTap() = 0;
};

// Wave rush's map button as its tutorial points at it (WaveRushEventButton).
class IWaveRushTutorialButton {
public:
    virtual ~IWaveRushTutorialButton() = default;
    // The button; nullptr while it is hidden.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: the intro popup opens.
    virtual void OnTutorialButtonClick() = 0;
};

}  // namespace Orvyn::CoreGame
