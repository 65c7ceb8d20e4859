/*
 * Checks the board manager through its public calls: filling from a save, neighbour and
 * nearest-cell search, merges, gifts, undo, the full-board tutorial and the shake. A test builds
 * the fixture's scene, arranges cells by spawning items straight into them, makes the call and
 * reads the result from the cells, the record, the saved file or the spies. Tests that loop over
 * cases build a new scene for each one and reset the engine and the framework state themselves,
 * since SetUp does not run between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/wraped_item.h"
#include "board_fixture.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/destroy.h"

using namespace Orvyn::CoreGame;

namespace {

class BoardManagerTest : public board_test::BoardFixture {
protected:
    // Keeps the order of the cells, so comparing the result checks the order of a search as well
    // as its members.
    std::vector<CellPosition> Places(const std::vector<Cell*>& cells) const {
        std::vector<CellPosition> places;
        for (const Cell* cell : cells) places.push_back({cell->rowIndex, cell->columnIndex});
        return places;
    }
};

TEST_F(BoardManagerTest, InitFillsTheSavedCellsWithTheirKindsAndWritesNothing) {
    // A key is row × 10 + column: "34" is row 3, column 4, and "86" is row 8, column 6. Each data
    // value is itself JSON held in a string, hence the escaped quotes.
    const std::string savedBoard = R"({"0":{"itemType":1,"data":"{\"itemId\":\"3_Pizza\"}"},)"
                                   R"("34":{"itemType":6,"data":"{\"itemId\":\"1_XP\"}"},)"
                                   R"("86":{"itemType":3,"data":"{\"itemId\":\"2_Pizza\"}"},)"
                                   R"("12":null})";
    Build(9, savedBoard);
    saved->LoadData();
    // Taken between LoadData and Init, so a later difference could only come from Init. Open would
    // leave no room for this.
    const std::string before = SavedBoardJson();
    board->Init();

    EXPECT_NE(dynamic_cast<SimpleItem*>(At(0, 0)->BaseItem()), nullptr);
    EXPECT_NE(dynamic_cast<CollectableItem*>(At(3, 4)->BaseItem()), nullptr);
    EXPECT_NE(dynamic_cast<WrapedItem*>(At(8, 6)->BaseItem()), nullptr);
    EXPECT_EQ(IdAt(0, 0), "3_Pizza");
    EXPECT_EQ(IdAt(3, 4), "1_XP");
    EXPECT_EQ(IdAt(8, 6), "2_Pizza");
    EXPECT_EQ(At(3, 4)->BaseItem()->transform()->position(), At(3, 4)->WorldPosition());
    EXPECT_EQ(ItemCount(), 3);
    // The record lists "12" as null, which must leave row 1, column 2 empty and not stop the load.
    EXPECT_TRUE(At(1, 2)->IsEmpty());
    EXPECT_EQ(SavedBoardJson(), before);
    // The data folder is new for this test, so a file here would have to come from opening the
    // board.
    EXPECT_FALSE(Engine::Files::Exists(data->Path() / "GameData" / "CoreGamePlayDataManager.json"));
    EXPECT_EQ(analytics->emptyCellTrackings, 0);
}

TEST_F(BoardManagerTest, NeighboursAreTheExistingOrthogonalCellsInFixedOrder) {
    Build();
    // The order is above, below, left, right, and places off the board are dropped. The top-left
    // corner therefore keeps only the cell below and the one to its right.
    EXPECT_EQ(Places(board->GetNearbyCellList(0, 0)), (std::vector<CellPosition>{{1, 0}, {0, 1}}));
    EXPECT_EQ(Places(board->GetNearbyCellList(8, 6)), (std::vector<CellPosition>{{7, 6}, {8, 5}}));
    EXPECT_EQ(Places(board->GetNearbyCellList(4, 3)), (std::vector<CellPosition>{{3, 3}, {5, 3}, {4, 2}, {4, 4}}));
}

TEST_F(BoardManagerTest, TheRingSearchReachesAsManyRingsAsTheBoardHasRows) {
    // From the top-left corner the one free cell lies in the last row, rows − 1 rings away.
    for (std::int32_t rows : {9, 7}) {
        SCOPED_TRACE(rows);
        Build(rows);
        EXPECT_EQ(board->GetSpiral().GetMaxCycle(), rows);
        FillBut({{rows - 1, 0}, {0, 0}});
        board->SpawnItemWithNoOrderSync("1_Pizza", At(0, 0));
        // With 9 rows the free cell is at row 8, eight rings from the corner; a search that
        // stopped one ring short would not find it.
        board->GenerateItemAtNearestCell("2_Pizza", At(0, 0));
        EXPECT_EQ(IdAt(rows - 1, 0), "2_Pizza");
        // The next pass builds a second scene in the same test, so the first must be gone. Every
        // fixture pointer is stale from here until Build.
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
}

TEST_F(BoardManagerTest, TheNearestFreeCellIsTheOneAboveThenRingOneBeforeRingTwo) {
    Build();
    FillBut({{3, 3}, {3, 2}});
    // Both free cells touch row 4, column 3, so distance cannot decide; the one directly above is
    // preferred to the diagonal one.
    board->GenerateItemAtNearestCell("2_Pizza", At(4, 3));
    EXPECT_EQ(IdAt(3, 3), "2_Pizza");
    EXPECT_TRUE(At(3, 2)->IsEmpty());
    EXPECT_EQ(At(3, 3)->BaseItem()->transform()->position(), At(3, 3)->WorldPosition());

    At(3, 2)->AddItem(factory->GetItem("1_Pizza"));
    // ResetCell takes the item out of its cell. This one frees a diagonal neighbour in ring one,
    // the next frees a cell two rows straight up in ring two, so the nearer ring must win over the
    // upward direction.
    At(5, 4)->BaseItem()->ResetCell();
    At(2, 3)->BaseItem()->ResetCell();
    board->GenerateItemAtNearestCell("3_Pizza", At(4, 3));
    EXPECT_EQ(IdAt(5, 4), "3_Pizza");
    EXPECT_TRUE(At(2, 3)->IsEmpty());
}

TEST_F(BoardManagerTest, OnlyHighMergesOfNonCollectablesWithAFreeCellAddTheExperienceBonus) {
    const struct {
        const char* merged;
        bool oneFreeCell;
        bool bonus;
    } cases[] = {
        {"6_Pizza", true, true},
        {"5_Pizza", true, false},
        {"7_Gem", true, false},
        {"6_Pizza", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.merged) + (c.oneFreeCell ? " with a free cell" : " on a full board"));
        Build();
        // The merge target is free in every case. Without the extra cell the merged item takes the
        // last place and the bonus has nowhere to go.
        std::vector<CellPosition> free{{4, 3}};
        if (c.oneFreeCell) free.push_back({0, 6});
        FillBut(free);
        board->GenerateMergedItemAtCell(c.merged, At(4, 3));
        EXPECT_EQ(IdAt(4, 3), c.merged);
        if (c.oneFreeCell) {
            EXPECT_EQ(IdAt(0, 6), c.bonus ? "1_XP" : "");
            // Key 6 is row 0, column 6: the bonus must be in the saved record too, not just on the
            // board.
            EXPECT_EQ(saved->GetData(6).has_value(), c.bonus);
        }
        // Of 63 cells, one stays empty only when there was a free cell and no bonus came to fill
        // it, which gives 62.
        EXPECT_EQ(ItemCount(), board->RowCount() * 7 - (c.oneFreeCell && !c.bonus ? 1 : 0));
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
}

TEST_F(BoardManagerTest, AGiftOnAFullBoardIsRefusedAndChangesNothing) {
    Build();
    FillBut({});
    // Taken after the filling, so the comparison covers the gift alone.
    const std::string before = SavedBoardJson();
    std::vector<bool> answers;
    board->PlaceItemCharacterToBoard("1_XP", [&](bool found) { answers.push_back(found); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(SavedBoardJson(), before);
    EXPECT_TRUE(frame->selected.empty());
    EXPECT_EQ(ItemCount(), 63);
}

TEST_F(BoardManagerTest, AGiftTheFactoryCannotMakeIsRefusedSoTheGiftViewKeepsIt) {
    // The test catalogue has no "1_Gem", so an unknown id makes no item at all.
    Build();
    Engine::LogCapture log;
    std::vector<bool> answers;
    board->PlaceItemCharacterToBoard("9_Unknown", [&](bool found) { answers.push_back(found); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ItemCount(), 0);
    // The unknown id falls back to "1_Gem", and the error shows that the fallback was tried and
    // failed too.
    EXPECT_TRUE(log.Contains("Default missing item data not found: 1_Gem", Engine::LogLevel::Error));
}

TEST_F(BoardManagerTest, AGiftGoesToTheFirstFreeCellAndTheBoardIsSaved) {
    Build();
    FillBut({{2, 5}, {6, 1}});
    std::vector<bool> answers;
    board->PlaceItemCharacterToBoard("1_XP", [&](bool found) { answers.push_back(found); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Free cells are taken row by row, so row 2 comes before row 6 although its column is further
    // right.
    EXPECT_EQ(IdAt(2, 5), "1_XP");
    EXPECT_EQ(frame->selected, std::vector<BaseItem*>{At(2, 5)->BaseItem()});
    const auto file = Engine::Files::ReadAllText(data->Path() / "GameData" / "CoreGamePlayDataManager.json");
    ASSERT_TRUE(file);
    // The backslashes are part of the text searched for, because the item's data is a JSON string
    // inside the JSON file.
    EXPECT_NE(file->find(R"(\"itemId\":\"1_XP\")"), std::string::npos);
}

TEST_F(BoardManagerTest, MovesStillRunningWhenTheBoardGoesEndWithoutReachingIt) {
    // Must be set before Build, which decides there whether to create the held animations.
    holdAnimations = true;
    Build();
    board->GenerateItemAtNearestCell("1_Pizza", At(4, 3));
    board->GenerateItemAtNearestCell("2_Pizza", ItemType::Simple, At(4, 3));
    board->PlaceItemCharacterToBoard("3_Pizza", nullptr);
    board->TryPlaceItemFromTransformToBoard("4_Pizza", nullptr);
    board->PlaceMiniStorageItemToBoard(factory->GetItem("5_Pizza"));
    BaseItem* placed = board->SpawnItemWithNoOrderSync("6_Pizza", At(8, 6));
    board->AnimateExistingItemToItsCell(placed, nullptr);
    // Seven calls but six end actions: SpawnItemWithNoOrderSync places its item without an
    // animation. If none were waiting, the rest of the test would prove nothing.
    ASSERT_EQ(animations->ends.size(), 6u);

    // The items are the factory's and outlive the board, whose memory is gone after the frame.
    Engine::Destroy(board->gameObject());
    Engine::StepFrames(1);
    // Each end action now runs without its board. It must notice that and return, leaving the
    // frame and the orders untouched.
    for (auto& end : animations->ends) end();
    EXPECT_TRUE(frame->selected.empty());
    EXPECT_EQ(orders->updates, 0);
}

TEST_F(BoardManagerTest, UndoRestoresTheRemovedRecordIntoItsCellOnce) {
    Build();
    Cell* cell = At(5, 2);
    BaseItem* sold = board->SpawnItemWithNoOrderSync("4_Pizza", cell);
    // Copied now because the item is destroyed before the comparison.
    const std::string record = sold->GetData();
    // Receives only the cell, so it must be called while the item is still in it, before
    // ResetCell.
    board->SetRemoveItemCellData(cell);
    EXPECT_EQ(board->RemovedItemCell(), cell);
    sold->ResetCell();
    sold->DestroyItem();
    ASSERT_TRUE(cell->IsEmpty());

    board->UndoSoldItem();
    ASSERT_FALSE(cell->IsEmpty());
    EXPECT_EQ(IdAt(5, 2), "4_Pizza");
    EXPECT_EQ(cell->BaseItem()->GetData(), record);
    // Key 52 is row 5, column 2.
    ASSERT_TRUE(saved->GetData(52));
    EXPECT_EQ(saved->GetData(52)->data, record);
    // The spawn above does not notify the orders, so the single update comes from the undo.
    EXPECT_EQ(orders->updates, 1);
    EXPECT_EQ(frame->selected, std::vector<BaseItem*>{cell->BaseItem()});

    // A second undo would leave a second item over the first.
    board->UndoSoldItem();
    // Both undo calls draw on the same removed record, so once it is used neither can place
    // anything.
    board->UndoDeleteItem();
    EXPECT_EQ(orders->updates, 1);
    EXPECT_EQ(ItemCount(), 1);
}

TEST_F(BoardManagerTest, UndoAfterTheRecordWasDroppedDoesNothing) {
    Build();
    Cell* cell = At(1, 1);
    BaseItem* deleted = board->SpawnItemWithNoOrderSync("2_Pizza", cell);
    board->SetRemoveItemCellData(cell);
    deleted->ResetCell();
    deleted->DestroyItem();
    // Drops the record for good, for a deleted item just as for a sold one.
    board->DestroySoldItem();
    board->UndoDeleteItem();
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(board->RemovedItemCell(), nullptr);
}

TEST_F(BoardManagerTest, AFullBoardOpensTheStorageTutorialOnlyAfterLevelTwo) {
    const struct {
        std::int32_t level;
        bool tutorial;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Build();
        // Set after Build, which creates a new level source at its starting level.
        levels->level = c.level;
        EXPECT_TRUE(board->IsEmptyCellAvailable());
        FillBut({});
        // Asking is what opens the tutorial: the same call with free cells, two lines up, starts
        // none.
        EXPECT_FALSE(board->IsEmptyCellAvailable());
        EXPECT_EQ(tutorials->started.size(), c.tutorial ? 1u : 0u);
        if (c.tutorial) {
            EXPECT_EQ(tutorials->started.front(), TutorialType::Storage);
        }
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
}

TEST_F(BoardManagerTest, TheBoardFullShakeEndsWithTheGridAtItsRestingPlace) {
    Build();
    Engine::LogCapture log;
    // These values are exact in binary floating point, so the positions can be compared for
    // equality.
    const Engine::Vector3 rest{0.5f, -1.25f, 0.0f};
    board->SetGridBoardPostion(rest);
    EXPECT_TRUE(log.Contains("SetGridBoardPostion(0.5, -1.25, 0)"));
    EXPECT_EQ(board->gridBoard->position(), rest);

    board->ShowBoardFullShakeAnimation();
    Engine::StepFrames(6);
    EXPECT_NE(board->gridBoard->position(), rest);
    // A second shake while the first runs still ends at rest.
    board->ShowBoardFullShakeAnimation();
    // Long enough for the second shake to finish. Had it taken the displaced position as its
    // start, the grid would settle away from rest.
    Engine::StepFrames(30);
    EXPECT_EQ(board->gridBoard->position(), rest);
}

}  // namespace
