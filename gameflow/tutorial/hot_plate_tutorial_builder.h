#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Hot plate's tutorial, which the day's automatic opening of the plates screen starts while it
// is not completed: one tap on the start popup's free button (a popup's button, seen through the
// highlighter's cut), which starts the free run. With no start popup shown the tutorial stops
// uncompleted and comes again at the next automatic opening. Left inactive, like every
// tutorial: the tutorial manager starts it.
struct HotPlateTutorialBuilder {
    // The English text is under assets/localisation/hot_plate/.
    static constexpr const char* kFreeTerm = "HP_Free";
    // The free button sits at the popup's bottom: the bubble goes above it.
    static constexpr float kChatRise = 300.0f;

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
