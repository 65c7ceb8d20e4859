#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class BaseItem;
class Cell;

// What dropped a new item onto the board.
enum class SpawnSource : std::int32_t {
    // A generator's tap (every generator kind).
    Generator,
    // A chest's next item.
    Chest,
    // A package's next item, wrapped.
    Package,
    // The bubble a merge may leave beside the new item.
    Bubble,
};

// A new item dropped onto the board, as the board tells its listeners once the board file
// holds it.
struct SpawnEvent {
    SpawnSource source = SpawnSource::Generator;
    std::string itemId;
    // The cell it flew from (the generator's, the chest's, the merge's) and the cell it landed in.
    Engine::Ref<Cell> fromCell;
    Engine::Ref<Cell> cell;
    Engine::Ref<BaseItem> item;
};

}  // namespace Orvyn::CoreGame
