#pragma once

#include <vector>

#include "board/grid/cell.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

// One row of the board: its cells in column order. A shaped board's row may lack cells, so a
// cell is found by its columnIndex, not by its list position.
struct Row {
    std::vector<Engine::Ref<Cell>> cellList;
};

}  // namespace Orvyn::CoreGame
