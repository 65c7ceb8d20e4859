#pragma once

#include <cstddef>

#include "contracts/tutorial/tutorial_type.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// What a feature may set on the steps of a tutorial before it starts it, as the long orders
// point the first step of theirs at the invite icon and the star pass gives the second step of
// its own the window's fill time as its wait. The step is the tutorial's by its index in the
// step list; nothing is set (and false comes back) when the tutorial or the step is missing,
// or when the step takes no target.
class ITutorialStepSetup {
public:
    virtual ~ITutorialStepSetup() = default;
    virtual bool SetStepTarget(Tutorials::TutorialType type, std::size_t stepIndex, Engine::Transform* target) = 0;
    virtual bool SetStepWaitTime(Tutorials::TutorialType type, std::size_t stepIndex, float seconds) = 0;
};

}  // namespace Orvyn::CoreGame
