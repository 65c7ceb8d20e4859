#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class BaseItem;
class Cell;

// What a merge did, as the board tells its listeners once the board file holds it.
struct MergeEvent {
    // The cell the two items merged in, which now holds the new item.
    Engine::Ref<Cell> cell;
    // The dragged item's cell before the drop; none for an item lifted out of the storage bar.
    Engine::Ref<Cell> sourceCell;
    // The id and level the two merged items shared (the level chooses the merge sound).
    std::string pairItemId;
    std::int32_t pairLevel = 0;
    // The chain's next item, made in the cell.
    std::string mergedItemId;
    Engine::Ref<BaseItem> mergedItem;
};

}  // namespace Orvyn::CoreGame
