/*
 * Tests the search for free and neighbouring cells on boards drawn as text, plus the conversion
 * between a cell's id and its position. TextGrid supplies the cells through ISpiralGrid and Spiral
 * does the searching. Spiral reads the grid as it stands at the time of a call, so a test can
 * empty cells after building the Spiral and search again. Two orders matter throughout: the ring
 * walk around a start cell, and reading order, row by row from the left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/grid/cell_position.h"
#include "board/grid/spiral.h"

using namespace Orvyn::CoreGame;

namespace {

// A board drawn as text: '.' an empty cell, 'x' a full one, ' ' no cell at that place.
class TextGrid : public ISpiralGrid {
public:
    explicit TextGrid(std::vector<std::string> rows) {
        for (std::int32_t r = 0; r < static_cast<std::int32_t>(rows.size()); ++r) {
            std::vector<Place> row;
            for (std::int32_t c = 0; c < static_cast<std::int32_t>(rows[r].size()); ++c) {
                // A space adds no entry, so index and column can differ: in "x x" index 1 is the
                // cell at column 2.
                if (rows[r][c] != ' ') row.push_back({{r, c}, rows[r][c] == '.'});
            }
            rows_.push_back(row);
        }
    }
    static TextGrid Full(int rows, int columns) {
        // Every cell is 'x', so a search finds nothing until a test empties a cell.
        return TextGrid(std::vector<std::string>(rows, std::string(columns, 'x')));
    }

    // The cell must exist, or Find throws.
    void Empty(CellPosition p) { Find(p).empty = true; }

    std::int32_t RowCount() const override { return static_cast<std::int32_t>(rows_.size()); }
    std::int32_t CellCount(std::int32_t row) const override {
        // Rows off the board count as having no cells, so a caller may probe past the top or
        // bottom edge.
        return row >= 0 && row < RowCount() ? static_cast<std::int32_t>(rows_[row].size()) : 0;
    }
    CellPosition CellPositionAt(std::int32_t row, std::int32_t index) const override {
        // Takes an index into the row's list, not a column, and does not check it; the caller must
        // stay below CellCount.
        return rows_[row][index].position;
    }
    bool IsEmptyAt(std::int32_t row, std::int32_t index) const override { return rows_[row][index].empty; }

private:
    struct Place {
        CellPosition position;
        bool empty;
    };
    // Searches by position because the index is not the column in a row with gaps. The row itself
    // must be on the board.
    Place& Find(CellPosition p) {
        for (auto& place : rows_[p.row])
            if (place.position == p) return place;
        throw std::out_of_range("no such cell");
    }
    std::vector<std::vector<Place>> rows_;
};

// The eight neighbours in the expected order: above, above left, left, below left, below, below
// right, right, above right. Nothing is clipped at the edges, so it suits inner cells such as {3,
// 3}.
std::vector<CellPosition> RingOne(int r, int c) {
    return {{r - 1, c}, {r - 1, c - 1}, {r, c - 1}, {r + 1, c - 1},
            {r + 1, c}, {r + 1, c + 1}, {r, c + 1}, {r - 1, c + 1}};
}

TEST(CellIdTest, RowTimesTenPlusColumnAndBack) {
    EXPECT_EQ(CellIdOf(3, 4), 34);
    EXPECT_EQ(CellIdOf(0, 0), 0);
    // 8 × 10 + 6 = 86. One decimal digit holds the column, so ids are unique for columns 0 to 9.
    EXPECT_EQ(CellIdOf(CellPosition{8, 6}), 86);
    EXPECT_EQ(CellPositionOf(34), (CellPosition{3, 4}));
    EXPECT_EQ(CellPositionOf(0), (CellPosition{0, 0}));
    // A negative id has no cell and gives {-1, -1}, not a position computed from it.
    EXPECT_EQ(CellPositionOf(-5), (CellPosition{-1, -1}));
}

TEST(SpiralTest, RingOneIsWalkedFromTheCellAboveAnticlockwise) {
    TextGrid grid = TextGrid::Full(7, 7);
    Spiral spiral(grid);
    EXPECT_EQ(spiral.GetNearestCell({3, 3}, 1), RingOne(3, 3));
    // Each empty neighbour is found only once every neighbour before it in the ring is full.
    const std::vector<CellPosition> ring = RingOne(3, 3);
    // Runs backwards because emptied cells stay empty: each step frees a cell earlier in the walk,
    // which must then win over all the free ones after it.
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) {
        grid.Empty(*it);
        EXPECT_EQ(spiral.GetNearestEmptyCell({3, 3}), *it);
    }
}

TEST(SpiralTest, RingTwoFollowsTheSameWalkAndComesAfterRingOne) {
    TextGrid grid = TextGrid::Full(7, 7);
    Spiral spiral(grid);
    const std::vector<CellPosition> both = spiral.GetNearestCell({3, 3}, 2);
    // Ring one has 8 cells and ring two 16.
    ASSERT_EQ(both.size(), 24u);
    const std::vector<CellPosition> ringTwo(both.begin() + 8, both.end());
    // Ring two starts one column right of the cell straight above, not on it. It goes left to {1,
    // 1} at index 3, down to {5, 1} at index 7, right to {5, 5} and up to {1, 5}.
    EXPECT_EQ(ringTwo.front(), (CellPosition{1, 4}));
    EXPECT_EQ(ringTwo[3], (CellPosition{1, 1}));
    EXPECT_EQ(ringTwo[7], (CellPosition{5, 1}));
    EXPECT_EQ(ringTwo.back(), (CellPosition{1, 5}));

    // {1, 3} lies in ring two and {4, 4} in ring one, so the nearer cell wins although it comes
    // late in its own ring.
    grid.Empty({1, 3});
    grid.Empty({4, 4});
    EXPECT_EQ(spiral.GetEmptyCell({3, 3}), (CellPosition{4, 4}));
}

TEST(SpiralTest, TheSearchStopsAtTheEdgesAndNeverAnswersTheStartCell) {
    TextGrid grid = TextGrid::Full(7, 7);
    Spiral spiral(grid);
    // A corner has three neighbours in ring 1 and the rest lie off the board.
    EXPECT_EQ(spiral.GetNearestCell({0, 0}, 1), (std::vector<CellPosition>{{1, 0}, {1, 1}, {0, 1}}));
    // The same walk with the places off the board left out: above, above left and left remain.
    EXPECT_EQ(spiral.GetNearestCell({6, 6}, 1), (std::vector<CellPosition>{{5, 6}, {5, 5}, {6, 5}}));
    // The start cell is now the only free one, and the search from it still finds nothing.
    grid.Empty({0, 0});
    EXPECT_EQ(spiral.GetEmptyCell({0, 0}), std::nullopt);
    // The farthest cell of a 7 × 7 board lies in ring 6, inside the 7 rings searched.
    EXPECT_EQ(spiral.GetEmptyCell({6, 6}), (CellPosition{0, 0}));
}

TEST(SpiralTest, MaxCycleIsSevenBelowEightRowsAndTheRowCountFromThere) {
    for (int rows : {1, 7, 8, 9, 12}) {
        TextGrid grid = TextGrid::Full(rows, 7);
        // With 7 rows the result is 7, with 8 it is 8 and with 12 it is 12; a single row still
        // gets 7.
        EXPECT_EQ(Spiral(grid).GetMaxCycle(), rows < 8 ? 7 : rows) << rows;
    }
    // On nine rows the ninth ring is searched: from the bottom-left corner the only free cell
    // is eight rows up.
    TextGrid tall = TextGrid::Full(9, 7);
    tall.Empty({0, 0});
    // {0, 0} lies in ring 8 as seen from {8, 0}, so a fixed limit of 7 rings would miss it.
    EXPECT_EQ(Spiral(tall).GetEmptyCell({8, 0}), (CellPosition{0, 0}));
}

TEST(SpiralTest, ColumnsPastSixAndMissingCellsAreNeverFound) {
    // The only free cell is at column 7, right beside the start cell {0, 6} used below.
    TextGrid wide({"xxxxxxx.", "xxxxxxxx"});
    Spiral spiral(wide);
    EXPECT_FALSE(spiral.IsValidIndex(0, 7, true));
    // The free cell is one step away, yet the ring search rejects its column and finds nothing.
    EXPECT_EQ(spiral.GetEmptyCell({0, 6}), std::nullopt);
    // Reading order still sees every cell the rows list.
    EXPECT_EQ(spiral.GetEmptyCell(), (CellPosition{0, 7}));
    EXPECT_EQ(spiral.GetEmptyCellCount(), 1);

    // The first row has cells at columns 0 and 2 with a gap between them; in the second row only
    // the middle cell is free.
    TextGrid shaped({"x x", "x.x"});
    Spiral holes(shaped);
    EXPECT_FALSE(holes.IsValidIndex(0, 1, false));
    EXPECT_FALSE(holes.GetCellByRowAndIndex(0, 1).has_value());
    // With true as the last argument the cell must also be empty, so {1, 1} passes and the full
    // cell {1, 0} does not.
    EXPECT_TRUE(holes.IsValidIndex(1, 1, true));
    EXPECT_FALSE(holes.IsValidIndex(1, 0, true));
    EXPECT_FALSE(holes.IsValidIndex(-1, 0, false));
    EXPECT_FALSE(holes.IsValidIndex(2, 0, false));
    // Two cells in the first row and three in the second; the gap is not counted.
    EXPECT_EQ(holes.GetCellCount(), 5);
}

TEST(SpiralTest, FirstFreeCellIsInReadingOrderAndAFullBoardHasNone) {
    TextGrid grid({"xxx", "xx.", ".xx"});
    Spiral spiral(grid);
    // {2, 0} is free as well and further left, but the earlier row comes first.
    EXPECT_EQ(spiral.GetEmptyCell(), (CellPosition{1, 2}));
    EXPECT_TRUE(spiral.IsEmptyCellAvailable());
    EXPECT_EQ(spiral.GetEmptyCellCount(), 2);

    TextGrid full = TextGrid::Full(3, 3);
    Spiral none(full);
    // A full board gives an empty optional, so callers must test the result before using it.
    EXPECT_EQ(none.GetEmptyCell(), std::nullopt);
    EXPECT_FALSE(none.IsEmptyCellAvailable());
    EXPECT_EQ(none.GetEmptyCell({1, 1}), std::nullopt);
    EXPECT_EQ(none.GetEmptyCellCount(), 0);
}

TEST(SpiralTest, NeighboursAreAboveBelowLeftRightAndStopAtTheEdges) {
    TextGrid grid = TextGrid::Full(7, 7);
    Spiral spiral(grid);
    struct Case {
        CellPosition cell;
        std::vector<CellPosition> neighbours;
    };
    // The expected lists are in the fixed order above, below, left, right, without diagonals. At
    // {0, 3} there is no cell above, so the list starts with the one below.
    const std::vector<Case> cases = {
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{6, 6}, {{5, 6}, {6, 5}}},
        {{0, 3}, {{1, 3}, {0, 2}, {0, 4}}},
        {{3, 6}, {{2, 6}, {4, 6}, {3, 5}}},
        {{3, 3}, {{2, 3}, {4, 3}, {3, 2}, {3, 4}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spiral.GetNearbyCellList(c.cell.row, c.cell.column), c.neighbours)
            << c.cell.row << "," << c.cell.column;
    }
    // A short row's missing place is no neighbour.
    TextGrid ragged({"xxx", "xx"});
    // The place below {0, 2} would be {1, 2}, which the shorter second row lacks, so only the left
    // neighbour remains.
    EXPECT_EQ(Spiral(ragged).GetNearbyCellList(0, 2), (std::vector<CellPosition>{{0, 1}}));
    // The result is the length of the longest row, 3, not its last column index, 2.
    EXPECT_EQ(Spiral(ragged).GetHighestNumberColumn(), 3);
}

}  // namespace
