#pragma once

#include <functional>
#include <string>

#include "contracts/tutorial/tutorial_type.h"
#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class HoldTutorialStep;
class TapTutotialStep;
class Tutorial;

// The pieces the tutorials of the map screen, the long orders and the star pass are built
// from: an inactive tutorial object, a tap step on a target that may exist only when the step
// shows, and the chat bubble's anchor above that target.
struct TutorialBuildParts {
    // What a step points at, asked when the step shows (a row made at run time, a card of the
    // board that opened after the scene was built); nullptr when there is nothing to point at.
    using TargetFinder = std::function<Engine::Transform*()>;

    struct TapStep {
        std::string name;
        TargetFinder target;
        std::string term;
        // How far above the target's centre the bubble's centre sits, in its canvas's units.
        float chatRise = FtueTutorialBuilder::kChatRise;
        // A target of the map's or the board's bars draws above the dim while the step shows.
        // A popup's (whose canvas takes touches before the overlay, and whose lifted button
        // would take none) and a card of the board are seen through the highlighter's cut.
        bool lift = true;
        float delay = FtueTutorialBuilder::kStepDelay;
    };

    // A press held on a popup's target: the target's own presses still reach it (a button that
    // acts on being held does its own work), and the step ends once the press has been held
    // longer than holdSeconds.
    struct HoldStep {
        std::string name;
        TargetFinder target;
        std::string term;
        float chatRise = FtueTutorialBuilder::kChatRise;
        float holdSeconds = 1.5f;
        float delay = FtueTutorialBuilder::kStepDelay;
    };

    // One run, saving its record as each step ends; left inactive: the tutorial manager's
    // Init activates it, which registers it.
    static Tutorial* MakeTutorial(Engine::Transform* parent, const std::string& name, Tutorials::TutorialType type);
    // A tap step appended to the tutorial; a step that finds no target shown when it shows is
    // logged and stops its tutorial without completing it.
    static TapTutotialStep* AddTapStep(Tutorial* tutorial, const TapStep& wanted,
                                       const FtueTutorialBuilder::ChatHooks& chat);
    // A hold step appended to the tutorial, for a target on a popup (seen through the
    // highlighter's cut); one that finds no target shown stops its tutorial as a tap step does.
    static HoldTutorialStep* AddHoldStep(Tutorial* tutorial, const HoldStep& wanted,
                                         const FtueTutorialBuilder::ChatHooks& chat);
    // A finder for a target known when the scene is built.
    static TargetFinder Fixed(Engine::Transform* target);
};

}  // namespace Orvyn::CoreGame
