#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
}

namespace Orvyn::CoreGame {

// The tutorial's way to the main board's mover : a board
// highlighter's touches and the item layers' masks go to the mover of the board that is open
// now. It is found through the seams of the tutorial's board highlighter, whose names the
// board's own headers also use, so callers only add it.
struct TutorialBoardMovers {
    // A child of `services` named `name`, with the component's id.
    static KestrunFramework::CustomBehaviour* AddTo(Engine::GameObject* services, const char* name);
};

}  // namespace Orvyn::CoreGame
