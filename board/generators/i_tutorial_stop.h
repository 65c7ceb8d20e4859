#pragma once

#include "contracts/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {

// A cooldown that ends while its tutorial still points at the recharge panel ends the tutorial
// too, so it does not hold the board. Found in the scene library; without one nothing runs.
class ITutorialStop {
public:
    virtual ~ITutorialStop() = default;
    virtual void StopTutorialForcefully(Tutorials::TutorialType type) = 0;
};

}  // namespace Orvyn::CoreGame
