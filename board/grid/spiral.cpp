/*
 * Finds cells on the board grid, either by a plain scan in row order or ring by ring around a
 * starting cell. WalkRing produces bare coordinates that may lie off the board, and IsValidIndex
 * filters them for its callers. The grid is addressed by row and list index while callers use row
 * and column, so IndexInRow translates between the two.
 */
#include "board/grid/spiral.h"

namespace Orvyn::CoreGame {

// Visits the square ring at distance k once around, 2k cells on each of four legs, 8k in all. For
// k = 1 the order is (r-1, c), (r-1, c-1), (r, c-1), (r+1, c-1), (r+1, c), (r+1, c+1), (r, c+1),
// (r-1, c+1). Each leg starts one past the last corner, so no corner is visited twice. A visit
// that returns true ends the walk; k = 0 visits nothing.
template <class Visit>
bool Spiral::WalkRing(const CellPosition& from, std::int32_t k, Visit&& visit) {
    const std::int32_t r = from.row;
    const std::int32_t c = from.column;
    for (std::int32_t column = c + k - 1; column >= c - k; --column)
        if (visit(r - k, column)) return true;
    for (std::int32_t row = r - k + 1; row <= r + k; ++row)
        if (visit(row, c - k)) return true;
    for (std::int32_t column = c - k + 1; column <= c + k; ++column)
        if (visit(r + k, column)) return true;
    for (std::int32_t row = r + k - 1; row >= r - k; --row)
        if (visit(row, c + k)) return true;
    return false;
}

std::optional<CellPosition> Spiral::GetEmptyCell() const {
    for (std::int32_t row = 0; row < grid_.RowCount(); ++row) {
        for (std::int32_t index = 0; index < grid_.CellCount(row); ++index) {
            if (grid_.IsEmptyAt(row, index)) return grid_.CellPositionAt(row, index);
        }
    }
    return std::nullopt;
}

// The starting cell is not considered, as rings begin at 1. Inside a ring the walk order decides,
// so a diagonal neighbour can win over one directly beside the start.
std::optional<CellPosition> Spiral::GetEmptyCell(const CellPosition& from) const {
    std::optional<CellPosition> found;
    const std::int32_t rings = GetMaxCycle();
    for (std::int32_t k = 1; k <= rings && !found; ++k) {
        WalkRing(from, k, [&](std::int32_t row, std::int32_t column) {
            if (!IsValidIndex(row, column, true)) return false;
            found = CellPosition{row, column};
            return true;
        });
    }
    return found;
}

std::vector<CellPosition> Spiral::GetNearestCell(const CellPosition& from, std::int32_t rings) const {
    std::vector<CellPosition> cells;
    for (std::int32_t k = 1; k <= rings; ++k) {
        WalkRing(from, k, [&](std::int32_t row, std::int32_t column) {
            if (IsValidIndex(row, column, false)) cells.push_back({row, column});
            // Returning false keeps the walk going, so whole rings are collected, nearest first,
            // with filled cells included.
            return false;
        });
    }
    return cells;
}

std::int32_t Spiral::GetEmptyCellCount() const {
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < grid_.RowCount(); ++row) {
        for (std::int32_t index = 0; index < grid_.CellCount(row); ++index) {
            if (grid_.IsEmptyAt(row, index)) ++count;
        }
    }
    return count;
}

std::int32_t Spiral::GetCellCount() const {
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < grid_.RowCount(); ++row) count += grid_.CellCount(row);
    return count;
}

// The number of rings to search: 5 rows give 7, 9 rows give 9. A ring count equal to the rows
// reaches from one end row to the other, and the minimum of 7 spans eight columns from an edge.
std::int32_t Spiral::GetMaxCycle() const { return Row() < 8 ? 7 : Row(); }

// In a row with cells at columns 0, 2 and 3, column 2 is at index 1 and column 1 gives -1.
std::int32_t Spiral::IndexInRow(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= grid_.RowCount()) return -1;
    for (std::int32_t index = 0; index < grid_.CellCount(row); ++index) {
        const CellPosition place = grid_.CellPositionAt(row, index);
        if (place.row == row && place.column == column) return index;
    }
    return -1;
}

bool Spiral::IsValidIndex(std::int32_t row, std::int32_t column, bool mustBeEmpty) const {
    if (row < 0 || row >= Row() || column < 0 || column >= Coloumn) return false;
    const std::int32_t index = IndexInRow(row, column);
    if (index < 0) return false;
    // IsEmptyAt takes the list index, so passing the column would test the wrong cell in a row
    // with gaps.
    return !mustBeEmpty || grid_.IsEmptyAt(row, index);
}

// The second number is a column, not a list index; it is translated by IndexInRow.
std::optional<CellPosition> Spiral::GetCellByRowAndIndex(std::int32_t row, std::int32_t column) const {
    if (IndexInRow(row, column) < 0) return std::nullopt;
    return CellPosition{row, column};
}

std::int32_t Spiral::GetHighestNumberColumn() const {
    std::int32_t highest = 0;
    for (std::int32_t row = 0; row < grid_.RowCount(); ++row) {
        if (grid_.CellCount(row) > highest) highest = grid_.CellCount(row);
    }
    return highest;
}

// Lists the neighbours that share a side, in the order above, below, left, right, and leaves out
// places without a cell. On a full board of several rows and columns, (0, 0) gives (1, 0) and (0,
// 1).
std::vector<CellPosition> Spiral::GetNearbyCellList(std::int32_t row, std::int32_t column) const {
    std::vector<CellPosition> cells;
    auto add = [&](std::int32_t r, std::int32_t c) {
        if (auto place = GetCellByRowAndIndex(r, c)) cells.push_back(*place);
    };
    if (row > 0) add(row - 1, column);
    if (row < grid_.RowCount() - 1) add(row + 1, column);
    if (column > 0) add(row, column - 1);
    if (column < GetHighestNumberColumn() - 1) add(row, column + 1);
    return cells;
}

}  // namespace Orvyn::CoreGame
