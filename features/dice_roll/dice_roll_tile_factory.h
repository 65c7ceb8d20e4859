#pragma once

#include <memory>

#include "features/dice_roll/dice_roll_tile_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// Builds a tile's behaviour from its dictionary by its "type" (0 when absent).
class DiceRollTileFactory {
public:
    DiceRollTileFactory() = delete;

    // Null for a type no kind is registered for (the caller decides what becomes of the tile).
    static std::shared_ptr<DiceRollTileBehaviour> CreateTileBehaviour(const DiceRollTileDictionary& data);
};

}  // namespace Orvyn::Feature::DiceRollEvent
