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

// Whether the economy tracking counts the new item as produced on the board. A generator's
// plain output is counted; the weighted generators and the wrapped kind report nothing, and
// the other sources report for themselves.
enum class SpawnTracking : std::int32_t { Untracked, Tracked };

// A new item dropped onto the board, as the board tells its listeners once the board file
// holds it.
struct SpawnEvent {
    SpawnSource source = SpawnSource::Generator;
    std::string itemId;
    // The cell it flew from (the generator's, the chest's, the merge's) and the cell it landed in.
    Engine::Ref<Cell> fromCell;
    Engine::Ref<Cell> cell;
    Engine::Ref<BaseItem> item;
    SpawnTracking tracking = SpawnTracking::Untracked;
};

}  // namespace Orvyn::CoreGame
