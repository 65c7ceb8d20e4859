#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The leaderboard's info tutorial, which the screen activates once its bars have settled and no
// reward is due: one tap on the screen's info button (a popup's button, seen through the
// highlighter's cut), which opens the rules of the race. With no screen shown the tutorial stops
// uncompleted and comes again at the next settled showing. Left inactive, like every tutorial:
// the tutorial manager starts it.
struct LeaderboardTutorialBuilder {
    // The English text is under assets/localisation/leaderboard/.
    static constexpr const char* kInfoTerm = "LB_Info";
    // The info button sits at the screen's top left: the bubble goes below it.
    static constexpr float kChatRise = -260.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
