#pragma once

#include <functional>

#include "gameflow/tutorial/ftue_tutorial_builder.h"
#include "gameflow/tutorial/tutorial_build_parts.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// Balloon rise's tutorial, which the event starts when the player joins (once its popup has
// shown): one tap on the popup's go button, which takes the player to the merge board, where
// spent energy brings the balloons. The popup is a popup, so the button is seen through the
// highlighter's cut and takes the tap itself; its own press ends the step too. The step waits
// past the popup's opening animation, while which the popup ignores its buttons. With no popup
// shown the tutorial stops uncompleted and comes again when the player next joins. Left
// inactive, like every tutorial: the tutorial manager starts it.
struct BalloonRiseTutorialBuilder {
    // The English text is under assets/localisation/balloon_rise/.
    static constexpr const char* kGoTerm = "BR_Go";
    // The button stands at the bottom of the popup: the bubble goes above it.
    static constexpr float kChatRise = 330.0f;
    // Longer than the opening animation of a road with no points waiting (a frame and 0.5 s).
    static constexpr float kStepDelay = 1.0f;

    // What the step needs of the popup, found when the step shows (the scene part answers).
    struct Popup {
        // The go button of the popup shown; none while the popup does not show.
        std::function<Engine::Button*()> goButton;
        // The button's action, for a tap that reaches the highlighter.
        std::function<void()> onGo;
    };

    static void Build(Engine::Transform* parent, Popup popup, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
