#pragma once

#include <functional>
#include <string>

#include "contracts/tutorial/tutorial_type.h"
#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class BaseTutorialStep;
class NonIntrusiveTapTutorialStep;
class TapTutotialStep;
class Tutorial;
class TutorialObject;

// The steps of the tutorials whose targets exist only while the game runs (an item on the
// board, an order's serve button, a slot of a popup): each step finds its target when it shows,
// then points at it as the first-time tutorial's steps point at theirs (the hand over it, the
// target above the dim with the highlighter's cut-out taking the tap, the chat beside it).
struct RunTimeTutorialSteps {
    // Prepares the scene for the step (selects an item, shows a button) and returns what the
    // step points at, or nullptr when there is nothing to point at.
    using Find = std::function<Engine::Transform*()>;
    using Action = std::function<void()>;

    // A tutorial object left inactive under `parent`, as every tutorial is: the tutorial
    // manager activates it.
    static Tutorial* NewTutorial(Engine::Transform* parent, const std::string& name, Tutorials::TutorialType type);

    // A tap step: the highlighter's tap runs `tap` (the target's own action, as the player's
    // tap would run it); a press of the target's own button ends the step as well. The bubble's
    // centre sits `chatRise` canvas units above the target's centre (below it when negative).
    // `lift` off leaves the target under the dim, seen through the highlighter's cut-out (a
    // target whose canvas a lift does not raise, or on a popup that takes touches before the
    // overlay does). A step that finds no target is logged and stops its tutorial on the next
    // frame without completing it.
    static TapTutotialStep* AddTap(Tutorial* tutorial, const std::string& name, Find find, Action tap, const char* term,
                                   float chatRise, const FtueTutorialBuilder::ChatHooks& chat, bool lift = true);
    // A non-intrusive tap step: the hand and the chat, no dim; the first touch anywhere ends it,
    // and the touch itself reaches the game. Without a target it stops as a tap step does.
    static NonIntrusiveTapTutorialStep* AddNonIntrusiveTap(Tutorial* tutorial, const std::string& name, Find find,
                                                           const char* term, float chatRise,
                                                           const FtueTutorialBuilder::ChatHooks& chat);

    // The bubble's anchor on the target, made once and kept.
    static Engine::Transform* ChatAnchorOn(Engine::Transform* target, float rise);
    // The target's lift above the dim, on the tutorial's layer, made once and kept; its
    // SetLayer raises it, ResetLayer puts it back.
    static TutorialObject* LiftOf(Engine::Transform* target);

    // A step with nothing to point at would hold the dim over the game with nothing to tap:
    // its tutorial is stopped on the next frame (the step is still being shown now), not
    // completed, so that it comes again when its caller next asks for it.
    static void StopWithoutTarget(BaseTutorialStep* step, Tutorial* tutorial);
};

}  // namespace Orvyn::CoreGame
