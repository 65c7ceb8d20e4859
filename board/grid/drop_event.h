#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class BaseItem;
class Cell;

// What a drop that is no merge did to the dropped item.
enum class DropKind : std::int32_t {
    // Onto an empty cell.
    Move,
    // Onto an occupied cell, whose item went to the free cell nearest to it.
    PushAside,
    // Onto an occupied cell of a full board: the two items traded cells.
    Swap,
    // Refused: back where it came from, and selected.
    SendBack,
    // Refused: back where it came from (a board cell or the storage bar), not selected.
    Return,
};

// What a drop did, as the board tells its listeners; a move, push or swap once the board file
// holds it, a refused drop (which changes nothing) at once.
struct DropEvent {
    DropKind kind = DropKind::Move;
    std::string itemId;
    // The item's cell before the drop; none for an item of the storage bar.
    Engine::Ref<Cell> fromCell;
    // The cell it was dropped on; none for a drop the board refused without a cell.
    Engine::Ref<Cell> toCell;
    // The occupant a push or a swap moved, and the cell it went to.
    std::string otherItemId;
    Engine::Ref<Cell> otherCell;
    Engine::Ref<BaseItem> item;
};

}  // namespace Orvyn::CoreGame
