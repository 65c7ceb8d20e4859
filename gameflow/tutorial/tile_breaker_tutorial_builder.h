#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The tile breaker's tutorial, which the event screen activates half a second after it has
// shown: one tap on a tile over the board's soda bottle (seen through the highlighter's cut),
// which breaks it with a hammer. With no screen shown the tutorial stops uncompleted and comes
// again at the next showing; the screen's daily opening waits until it is completed. Left
// inactive, like every tutorial: the tutorial manager starts it.
struct TileBreakerTutorialBuilder {
    // The English text is under assets/localisation/tile_breaker/.
    static constexpr const char* kTapTileTerm = "TB_TapTile";
    static constexpr float kChatRise = 260.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
