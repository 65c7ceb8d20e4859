#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// One kind of idle hint: it looks for something on the board worth pointing at and shows it.
// The hint manager asks its finders in priority order and shows the first that finds one; the
// side boards build finders of their own on this base.
class BaseItemFinder : public KestrunFramework::CustomBehaviour {
public:
    // Searches the board and remembers what it found for ApplyIndicator.
    virtual bool IsMergeableItemAvailable() = 0;
    virtual void ApplyIndicator() = 0;
    virtual void StopIndicator() = 0;
};

}  // namespace Orvyn::CoreGame
