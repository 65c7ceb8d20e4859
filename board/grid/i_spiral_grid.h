#pragma once

#include <cstdint>

#include "board/grid/cell_position.h"

namespace Orvyn::CoreGame {

// The grid as the free-cell search reads it: a list of rows, each a list of cells in column
// order. The row at list position n holds the cells of row n, though a row may lack cells (a
// shaped board), so a cell is found by its place, not by its list position.
class ISpiralGrid {
public:
    virtual ~ISpiralGrid() = default;

    virtual std::int32_t RowCount() const = 0;
    // The number of cells the row at list position `row` lists; 0 for a row that does not exist.
    virtual std::int32_t CellCount(std::int32_t row) const = 0;
    // The place of the row's cell at list position `index`.
    virtual CellPosition CellPositionAt(std::int32_t row, std::int32_t index) const = 0;
    // Whether that cell holds no item.
    virtual bool IsEmptyAt(std::int32_t row, std::int32_t index) const = 0;
};

}  // namespace Orvyn::CoreGame
