#pragma once

#include <cstdint>

#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The tutorial system, which lands with its own issue and brings the full list of tutorial
// ids; the game flow names only the first-time tutorial.
enum class TutorialType : std::int32_t {
    FTUE = 1,
};

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual void Init() = 0;
    virtual bool IsTutorialCompleted(TutorialType type) const = 0;
    // Starts the tutorial unless it is completed; when none may start, allows the automatic
    // popups instead.
    virtual void ActiveTutorial(TutorialType type) = 0;
};

// Without a tutorial system no tutorial can run, so each counts as done and none starts:
// every start goes to the map screen.
class PlaceholderTutorialManager final : public ITutorialManager {
public:
    void Init() override {}
    bool IsTutorialCompleted(TutorialType) const override { return true; }
    void ActiveTutorial(TutorialType) override {}
};

MZ_PLACEHOLDER_OF(ITutorialManager, PlaceholderTutorialManager);

}  // namespace Orvyn::CoreGame
