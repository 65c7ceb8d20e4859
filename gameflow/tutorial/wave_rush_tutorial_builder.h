#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Wave rush's two tutorials. The first (WaveRush), which the handler starts on the map when a
// window first invites the player: one tap on the map's event button, which opens the intro
// popup to join. The second (WaveRushInfo), which the race screen starts the first time it has
// shown: one tap on the screen's info button, which opens the race's rules. With no button or
// screen shown the tutorial stops uncompleted and comes again at the next showing. Left
// inactive, like every tutorial: the tutorial manager starts them.
struct WaveRushTutorialBuilder {
    // The English texts are under assets/localisation/wave_rush/.
    static constexpr const char* kButtonTerm = "WR_Button";
    static constexpr const char* kInfoTerm = "WR_Info";
    // The map button sits in the home screen's left column, the info button in the race
    // screen's header: both bubbles go below them.
    static constexpr float kButtonChatRise = -260.0f;
    static constexpr float kInfoChatRise = -260.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
