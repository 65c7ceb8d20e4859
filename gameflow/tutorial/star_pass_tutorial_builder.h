#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class IStarPassTutorialButton;
class IStarPassTutorialWindow;

// The star pass's tutorial, which the pass starts on the map in place of opening its window: a
// tap on the map's star pass button, which opens the window, then, once the window's fill has
// played (the window gives the second step that wait as it shows), a tap on the reward of the
// level reached, which claims it; before any level is reached the first level's reward is shown
// instead. Left inactive, like every tutorial: the tutorial manager starts it.
struct StarPassTutorialBuilder {
    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kButtonTerm = "SP_Button";
    static constexpr const char* kRewardTerm = "SP_Reward";
    // How far below the map's button and above the reward the bubble stands, in canvas units.
    static constexpr float kButtonChatRise = -300.0f;
    static constexpr float kChatRise = 300.0f;

    // A missing button or window is logged and its step points at nothing.
    static void Build(Engine::Transform* parent, IStarPassTutorialButton* button, IStarPassTutorialWindow* window,
                      FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
