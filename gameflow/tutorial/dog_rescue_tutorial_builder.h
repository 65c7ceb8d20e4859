#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// Dog rescue's tutorial, which the event activates on the map after its story picture and its
// start conversation: a tap on the event's icon, which opens the play popup, then a tap on the
// popup's play button, which takes the player to the merge board where served orders pay the
// tokens. A step whose target is not shown stops the tutorial uncompleted, so it comes again at
// the next start. Left inactive, like every tutorial: the tutorial manager starts it.
struct DogRescueTutorialBuilder {
    // The English texts are under assets/localisation/dog_rescue/.
    static constexpr const char* kIconTerm = "DR_Icon";
    static constexpr const char* kPlayTerm = "DR_Play";

    static void Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
