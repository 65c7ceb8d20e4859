#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/grid/cell_position.h"
#include "board/grid/i_spiral_grid.h"

namespace Orvyn::CoreGame {

// The search for free cells on a board: the first free cell in reading order, or the free cell
// nearest to a cell by square rings around it. Ring k holds the cells k rows or columns away,
// walked in 8k steps from the cell above: leftwards along the upper edge, down the left edge,
// rightwards along the lower edge and up the right edge; ring 1 of (r, c) is (r−1, c),
// (r−1, c−1), (r, c−1), (r+1, c−1), (r+1, c), (r+1, c+1), (r, c+1), (r−1, c+1).
//
// The ring search looks at columns 0 to 6 only (the main board is at most 7 wide) and at up to
// GetMaxCycle rings. Answers are places; the board maps them to its cells. The grid must
// outlive the search.
class Spiral {
public:
    static constexpr std::int32_t Coloumn = 7;

    explicit Spiral(const ISpiralGrid& grid) : grid_(grid) {}

    std::int32_t Row() const { return grid_.RowCount(); }

    // The first empty cell, rows in list order and each row's cells in list order.
    std::optional<CellPosition> GetEmptyCell() const;
    // The empty cell nearest to `from` by the rings; never `from` itself.
    std::optional<CellPosition> GetEmptyCell(const CellPosition& from) const;
    std::optional<CellPosition> GetNearestEmptyCell(const CellPosition& from) const { return GetEmptyCell(from); }
    // Every existing cell of rings 1 to `rings`, empty or not, in ring order.
    std::vector<CellPosition> GetNearestCell(const CellPosition& from, std::int32_t rings) const;

    std::int32_t GetEmptyCellCount() const;
    bool IsEmptyCellAvailable() const { return GetEmptyCell().has_value(); }
    std::int32_t GetCellCount() const;
    // 7 on boards of fewer than 8 rows, else the number of rows.
    std::int32_t GetMaxCycle() const;

    // Inside rows 0 to Row−1 and columns 0 to 6, a cell with that place exists in the row, and,
    // when asked, it is empty.
    bool IsValidIndex(std::int32_t row, std::int32_t column, bool mustBeEmpty) const;
    // The place when the row lists a cell there.
    std::optional<CellPosition> GetCellByRowAndIndex(std::int32_t row, std::int32_t column) const;

    // The largest number of cells in any row.
    std::int32_t GetHighestNumberColumn() const;
    // The orthogonal neighbours that exist, in the order row − 1, row + 1, column − 1, column + 1.
    std::vector<CellPosition> GetNearbyCellList(std::int32_t row, std::int32_t column) const;

private:
    // The row's list position of the cell at that place, or -1.
    std::int32_t IndexInRow(std::int32_t row, std::int32_t column) const;
    // Calls visit(row, column) for each place of ring k around `from`, in ring order, until it
    // answers true.
    template <class Visit>
    static bool WalkRing(const CellPosition& from, std::int32_t k, Visit&& visit);

    const ISpiralGrid& grid_;
};

}  // namespace Orvyn::CoreGame
