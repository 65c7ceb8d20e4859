#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Pool party's tutorial, which the race screen activates the first time it has shown: one tap
// on the screen's info button (a popup's button, seen through the highlighter's cut), which
// opens the race's rules. With no race screen shown the tutorial stops uncompleted and comes
// again at the next showing. Left inactive, like every tutorial: the tutorial manager starts it.
struct PoolPartyTutorialBuilder {
    // The English text is under assets/localisation/pool_party/.
    static constexpr const char* kInfoTerm = "PP_Info";
    // The info button sits in the screen's header: the bubble goes below it.
    static constexpr float kChatRise = -260.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
