/*
 * Checks single board cells and the grid that the builder lays out: ids, positions, the link
 * between a cell and its item, and the green background. Tests call Build first, then reach cells
 * by row and column through At. Saved records are looked up by cell id, so the id formula and the
 * record checks depend on each other.
 */
#include <gtest/gtest.h>

#include "board/grid/cell.h"
#include "board/items/kinds/simple_item.h"
#include "board_fixture.h"

using namespace Orvyn::CoreGame;

namespace {

class CellTest : public board_test::BoardFixture {};

TEST_F(CellTest, CellIdIsRowTimesTenPlusColumn) {
    Build();
    // Ids are unique because a column stays below 10: with seven columns, row 8 column 6 gives 8 *
    // 10 + 6 = 86.
    const struct { std::int32_t row, column, id; } cases[] = {{3, 4, 34}, {0, 0, 0}, {8, 6, 86}};
    for (const auto& c : cases) {
        ASSERT_NE(At(c.row, c.column), nullptr) << c.row << "," << c.column;
        EXPECT_EQ(At(c.row, c.column)->CellId(), c.id);
    }
}

TEST_F(CellTest, TheBuilderLaysRowZeroAtTheTopCentredOnTheGrid) {
    Build();
    ASSERT_EQ(board->RowCount(), 9);
    EXPECT_EQ(board->ColumnCount(), 7);
    ASSERT_TRUE(board->gridBoard);
    ASSERT_TRUE(board->boardBase);
    const Engine::Vector3 topLeft = At(0, 0)->WorldPosition();
    const Engine::Vector3 bottomRight = At(8, 6)->WorldPosition();
    // Cells are one unit apart around the origin: seven columns run from x = -3 to 3, nine rows
    // from y = 4 down to -4, so cell (4, 3) is at the centre.
    EXPECT_FLOAT_EQ(topLeft.x, -3.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 4.0f);
    EXPECT_FLOAT_EQ(bottomRight.x, 3.0f);
    EXPECT_FLOAT_EQ(bottomRight.y, -4.0f);
    EXPECT_FLOAT_EQ(At(4, 3)->WorldPosition().x, 0.0f);
    EXPECT_GT(board->boardBase->top->position().y, topLeft.y);
    EXPECT_LT(board->boardBase->bottom->position().y, bottomRight.y);
    for (const auto& row : board->allCellList) {
        for (const auto& cell : row.cellList) {
            ASSERT_TRUE(cell->greenBgGO);
            EXPECT_FALSE(cell->greenBgGO->activeSelf());
            EXPECT_TRUE(cell->IsEmpty());
        }
    }
}

TEST_F(CellTest, AddItemWritesTheRecordAndTracksEmptyCellsWhileLoadItemWritesNothing) {
    Build();
    Cell* added = At(3, 4);
    BaseItem* item = factory->GetItem("2_Pizza");
    added->AddItem(item);
    EXPECT_EQ(added->BaseItem(), item);
    EXPECT_EQ(item->MyCell(), added);
    ASSERT_TRUE(saved->GetData(34));
    EXPECT_EQ(saved->GetData(34)->itemType, ItemType::Simple);
    EXPECT_EQ(saved->GetData(34)->data, item->GetData());
    EXPECT_EQ(analytics->emptyCellTrackings, 1);

    Cell* loaded = At(0, 0);
    loaded->LoadItem(factory->GetItem("1_Pizza"));
    EXPECT_FALSE(loaded->IsEmpty());
    // Loading fills the cell without creating a record for id 0.
    EXPECT_FALSE(saved->GetData(0));

    item->ResetCell();
    EXPECT_TRUE(added->IsEmpty());
    EXPECT_FALSE(saved->GetData(34));
    // One tracking from AddItem and one from ResetCell; LoadItem in between added none.
    EXPECT_EQ(analytics->emptyCellTrackings, 2);
}

TEST_F(CellTest, TheGreenBackgroundShowsOnlyBehindAnItem) {
    Build();
    Cell* empty = At(1, 1);
    empty->SetGreenBG(true);
    EXPECT_FALSE(empty->greenBgGO->activeSelf());

    Cell* full = At(2, 2);
    auto* item = dynamic_cast<SimpleItem*>(board->SpawnItemWithNoOrderSync("1_Pizza", full));
    ASSERT_NE(item, nullptr);
    board->SetGreenBGOfCell(full, item);
    // Holding an item is not enough: it must also be ready to serve.
    EXPECT_FALSE(full->greenBgGO->activeSelf());
    item->OnItemReadyToServe(true);
    board->SetGreenBGOfCell(full, item);
    EXPECT_TRUE(full->greenBgGO->activeSelf());
    // A simple item landing on its cell lights it as its order's want says.
    item->ItemMoveAnimationEnd();
    EXPECT_TRUE(full->greenBgGO->activeSelf());
    // Losing readiness turns the light off at once, with no call to the board.
    item->OnItemReadyToServe(false);
    EXPECT_FALSE(full->greenBgGO->activeSelf());
}

}  // namespace
