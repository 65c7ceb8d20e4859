/*
 * Declares the daily puzzle's start-up hook and pairs it with a placeholder whose Init does
 * nothing, so calling that one changes no state.
 */
#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The daily puzzle.
class IDailyPuzzleEventHandler {
public:
    virtual ~IDailyPuzzleEventHandler() = default;
    virtual void Init() = 0;
};

class PlaceholderDailyPuzzleEventHandler final : public IDailyPuzzleEventHandler {
public:
    void Init() override {}
};

MZ_PLACEHOLDER_OF(IDailyPuzzleEventHandler, PlaceholderDailyPuzzleEventHandler);

}  // namespace Orvyn::CoreGame
