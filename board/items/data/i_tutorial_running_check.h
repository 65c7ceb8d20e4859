#pragma once

#include "contracts/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {

// What a generator's definition asks of the tutorial system before it picks an item: during
// the first-time tutorial every drop is the first pool entry, so the scripted steps always see
// the same item. Without one in the library no tutorial counts as running.
class ITutorialRunningCheck {
public:
    virtual ~ITutorialRunningCheck() = default;
    virtual bool IsTutorialRunning(Tutorials::TutorialType type) const = 0;
};

}  // namespace Orvyn::CoreGame
