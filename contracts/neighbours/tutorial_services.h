#pragma once

#include <cstdint>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "contracts/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {

// What the start-up asks of the tutorial system (TutorialManager).
using TutorialType = Tutorials::TutorialType;

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual void Init() = 0;
    virtual bool IsTutorialCompleted(TutorialType type) const = 0;
    // Starts the tutorial unless it is completed; when none may start, allows the automatic
    // popups instead.
    virtual void ActiveTutorial(TutorialType type) = 0;
    // Marks the tutorial's state (and saves it). A tutorial system that keeps no states has
    // nothing to mark.
    virtual void SetTutorialState(TutorialType type, TutorialState state) {
        (void)type;
        (void)state;
    }
};

// Tutorials run as a chain, as a serve on the level that opens the map's tasks starts them.
class ITutorialChain {
public:
    virtual ~ITutorialChain() = default;
    virtual bool IsAnyTutorialCompleted(const std::vector<TutorialType>& types) const = 0;
    virtual void ActiveTutorialList(const std::vector<TutorialType>& types) = 0;
};

}  // namespace Orvyn::CoreGame
