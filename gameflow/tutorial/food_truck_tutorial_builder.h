#pragma once

#include <functional>

#include "gameflow/tutorial/ftue_tutorial_builder.h"
#include "gameflow/tutorial/tutorial_build_parts.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// The food truck's tutorial, which the race view starts once its trucks have stopped the first
// time a race is shown: one tap on the view's go button, which takes the player to the merge
// board where spent energy drives the truck. The view is a popup, so the button is seen through
// the highlighter's cut and takes the tap itself; its own press ends the step too. With no race
// view shown the tutorial stops uncompleted and comes again at the next race view. Left inactive,
// like every tutorial: the tutorial manager starts it.
struct FoodTruckTutorialBuilder {
    // The English text is under assets/localisation/food_truck/.
    static constexpr const char* kLetsGoTerm = "FT_LetsGo";
    // The button stands at the bottom of the race view: the bubble goes above it.
    static constexpr float kChatRise = 330.0f;

    // What the step needs of the race view, found when the step shows (the scene part answers).
    struct RaceView {
        // The go button of the race view shown; none while no race view shows.
        std::function<Engine::Button*()> letsGoButton;
        // The button's action, for a tap that reaches the highlighter.
        std::function<void()> onLetsGo;
    };

    static void Build(Engine::Transform* parent, RaceView raceView, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
