/*
 * The calls through which the game drives the dice roll event, with a placeholder that ignores
 * them.
 */
#pragma once

#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The dice roll event.
class IDiceRollEventManager {
public:
    virtual ~IDiceRollEventManager() = default;
    virtual void Init() = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};

// Keeps no state, so its calls may come in any order or be repeated.
class PlaceholderDiceRollEventManager final : public IDiceRollEventManager {
public:
    void Init() override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
};

MZ_PLACEHOLDER_OF(IDiceRollEventManager, PlaceholderDiceRollEventManager);

}  // namespace Orvyn::CoreGame
