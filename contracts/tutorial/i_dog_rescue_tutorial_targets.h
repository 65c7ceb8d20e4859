#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Dog rescue's icon on the map and its play popup's play button, as the event's tutorial points
// at them (DogRescueEventIcon, DogRescueEventPlayPopup).
class IDogRescueTutorialIcon {
public:
    virtual ~IDogRescueTutorialIcon() = default;
    // The icon's button; nullptr while the icon is not built.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap on the lifted icon: opens the play popup as the player's tap would.
    virtual void OnTutorialTap() = 0;
};
class IDogRescueTutorialPlayButton {
public:
    virtual ~IDogRescueTutorialPlayButton() = default;
    // The play button, whose own press ends the step; nullptr when the popup has none.
    virtual Engine::Transform* TutorialTarget() const = 0;
};

}  // namespace Orvyn::CoreGame
