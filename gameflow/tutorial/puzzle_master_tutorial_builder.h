#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Puzzle master's explanation tutorial, which the goals popup activates the first time it has
// shown on a day the SDK asks for it: one tap on the popup's info button (a popup's button,
// seen through the highlighter's cut), which opens the explanation of the goals. With no popup
// shown the tutorial stops uncompleted and comes again at the next first showing. Left inactive,
// like every tutorial: the tutorial manager starts it.
struct PuzzleMasterTutorialBuilder {
    // The English text is under assets/localisation/puzzle_master/.
    static constexpr const char* kInfoTerm = "PM_Info";
    // The info button sits in the popup's header: the bubble goes below it.
    static constexpr float kChatRise = -260.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
