#pragma once

#include "gameflow/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {

// Aborting a tutorial that an item started, as a chest does with its free-open tutorial when
// its countdown ends on its own. Found in the scene library (the tutorial manager); without
// one no tutorial runs.
class ITutorialStopper {
public:
    virtual ~ITutorialStopper() = default;
    virtual void StopTutorialForcefully(Tutorials::TutorialType type) = 0;
};

}  // namespace Orvyn::CoreGame
