#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Dog rescue's icon on the map and its play popup's play button, as the event's tutorial points
// at them (DogRescueEventIcon, DogRescueEventPlayPopup). Each target's own press does the work.
class IDogRescueTutorialIcon {
public:
    virtual ~IDogRescueTutorialIcon() = default;
    // The icon's button; nullptr while the icon is not built.
    virtual Engine::Transform* TutorialTarget() const = 0;
};
class IDogRescueTutorialPlayButton {
public:
    virtual ~IDogRescueTutorialPlayButton() = default;
    // The play button; nullptr when the popup has none.
    virtual Engine::Transform* TutorialTarget() const = 0;
};

}  // namespace Orvyn::CoreGame
