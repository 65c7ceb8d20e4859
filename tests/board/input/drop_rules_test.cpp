/*
 * Hands drops straight to the rule manager on a freshly built board and checks what each one
 * leaves behind: cells, selection, item registry, working save, board file and the two merge
 * notifications. A test calls Scene() first, because the board, the rules and the listeners come
 * from it, then places items with Put and releases one with Drop. Positions are compared right
 * after the drop, with no frame stepped, while box openings need explicit time steps. Tests that
 * loop over cases end each round with NextCase, since engine state, storage and the board file
 * outlive a single Scene().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/items/kinds/box_item.h"
#include "board/items/kinds/wraped_item.h"
#include "drop_rules_fixture.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"

using namespace Orvyn::CoreGame;
using Orvyn::UI::SoundType;

namespace {

class DropRulesTest : public drop_rules_test::DropRulesFixture {};

TEST_F(DropRulesTest, ADropOnItsOwnCellSelectsTheItemAndWritesNothing) {
    Scene();
    BaseItem* item = Put("2_Pizza", 4, 3);
    // Taken after the Put, so the item's own record is already in it and a later difference can
    // come only from the drop.
    const std::string before = SavedBoardJson();
    Drop(item, 4, 3);
    EXPECT_EQ(At(4, 3)->BaseItem(), item);
    EXPECT_EQ(frame->CurrentFramedItem(), item);
    EXPECT_EQ(SavedBoardJson(), before);
    // Placing an item does not write the board file, so in these tests the file's existence shows
    // that a drop was saved.
    EXPECT_FALSE(Engine::Files::Exists(BoardFile()));
}

TEST_F(DropRulesTest, ADropOnAnEmptyCellMovesTheItemAndItsRecordAndWritesTheBoard) {
    Scene();
    BaseItem* item = Put("2_Pizza", 4, 3);
    Drop(item, 0, 6);
    EXPECT_TRUE(At(4, 3)->IsEmpty());
    EXPECT_EQ(At(0, 6)->BaseItem(), item);
    EXPECT_EQ(item->MyCell(), At(0, 6));
    EXPECT_EQ(item->transform()->position(), At(0, 6)->WorldPosition());
    EXPECT_EQ(frame->CurrentFramedItem(), item);
    // The emptied cell must stay in the file as a null entry: at() throws if the key is missing,
    // so simply leaving the cell out would fail too.
    EXPECT_FALSE(BoardFileCells().at(At(4, 3)->CellId()).has_value());
    ExpectConsistent();
}

TEST_F(DropRulesTest, AMergeReplacesBothItemsWithTheNextOneAndTellsEveryListenerOnce) {
    Scene();
    // Held as Refs rather than raw pointers because the merge destroys both items; a Ref then
    // tests false, which is how their destruction is checked below.
    const Engine::Ref<BaseItem> target = Put("3_Pizza", 4, 3);
    const Engine::Ref<BaseItem> dragged = Put("3_Pizza", 4, 4);
    Drop(dragged.get(), 4, 3);

    BaseItem* merged = At(4, 3)->BaseItem();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->ItemId(), "4_Pizza");
    EXPECT_EQ(merged->transform()->position(), At(4, 3)->WorldPosition());
    EXPECT_TRUE(At(4, 4)->IsEmpty());
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(RegisteredItems(), std::set<BaseItem*>{merged});
    EXPECT_FALSE(target || dragged) << "both old items are destroyed";
    EXPECT_EQ(frame->CurrentFramedItem(), merged);
    ExpectConsistent();

    // Two separate routes report the merge: the task engine's Merge action fills merges, and the
    // board's onMerged event fills the listener. One entry in each rules out double reporting. The
    // task data describes the new item (level 4), while the event also carries the pair it came
    // from (level 3).
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].value, 1);
    EXPECT_EQ(merges[0].mergeItemCell.get(), At(4, 3));
    EXPECT_EQ(merges[0].categoryId, "Pizza");
    EXPECT_EQ(merges[0].itemId, "4_Pizza");
    EXPECT_EQ(merges[0].itemLevel, 4);
    ASSERT_EQ(listener->events.size(), 1u);
    const MergeEvent& event = listener->events[0];
    EXPECT_EQ(event.cell.get(), At(4, 3));
    EXPECT_EQ(event.sourceCell.get(), At(4, 4));
    EXPECT_EQ(event.pairItemId, "3_Pizza");
    EXPECT_EQ(event.pairLevel, 3);
    EXPECT_EQ(event.mergedItemId, "4_Pizza");
    EXPECT_EQ(event.mergedItem.get(), merged);
    // The sound is the merged pair's level, not the new item's.
    EXPECT_TRUE(Sounding(SoundType::Merge_3Tier));
    EXPECT_FALSE(Sounding(SoundType::Merge_4Tier));
}

TEST_F(DropRulesTest, TheExperienceBonusComesFromLevelSixWhenACellIsFree) {
    struct Case {
        // The level in this id is that of the pair, so the result is one higher: 4_Pizza gives
        // level 5 and no bonus, 5_Pizza gives level 6 and a bonus if a cell is free.
        const char* pair;
        bool fromTheBoard;
        bool bonus;
    };
    // On a full board the dragged item's own cell is the one freed; an item without a cell
    // frees none.
    const Case cases[] = {
        {"4_Pizza", true, false}, {"5_Pizza", true, true}, {"6_Pizza", true, true}, {"5_Pizza", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pair) + (c.fromTheBoard ? " from the board" : " without a cell"));
        Scene(3);
        FillBut({{1, 3}, {1, 4}});
        Put(c.pair, 1, 3);
        BaseItem* dragged = c.fromTheBoard ? Put(c.pair, 1, 4) : factory->GetItem(c.pair);
        // Takes the last open cell, so the board is full and the dragged item, which has no cell,
        // leaves no room for the bonus.
        if (!c.fromTheBoard) Put("1_Pizza", 1, 4);
        Drop(dragged, 1, 3);
        // stoi stops at the underscore, so "5_Pizza" reads as 5 and the merged item must be level
        // 6.
        EXPECT_EQ(At(1, 3)->BaseItem()->BaseItemDataSO()->level, std::stoi(c.pair) + 1);
        EXPECT_EQ(IdAt(1, 4), c.bonus ? "1_XP" : (c.fromTheBoard ? "" : "1_Pizza"));
        ExpectConsistent();
        NextCase();
    }
}

TEST_F(DropRulesTest, TwoItemsOfTheLastLevelDoNotMerge) {
    // With a free cell the target is pushed aside; on a full board the two trade places.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full board" : "free cells");
        Scene();
        // Filled before the two items are placed, so once both stand the only cell the drop can
        // free is the dragged item's own.
        if (full) FillBut({{4, 3}, {4, 4}});
        BaseItem* target = Put("7_Pizza", 4, 3);
        BaseItem* dragged = Put("7_Pizza", 4, 4);
        Drop(dragged, 4, 3);
        EXPECT_TRUE(merges.empty());
        EXPECT_EQ(At(4, 3)->BaseItem(), dragged);
        // With free cells the target goes to (3, 3), although the drag has just freed (4, 4); on
        // the full board (4, 4) is all that is left for it.
        EXPECT_EQ(target->MyCell(), full ? At(4, 4) : At(3, 3));
        EXPECT_EQ(frame->CurrentFramedItem(), dragged);
        ExpectConsistent();
        NextCase();
    }
}

TEST_F(DropRulesTest, AWrappedItemMergesWithItsOwnIdAndRefusesEverythingElseLikeABox) {
    struct Case {
        const char* occupant;
        ItemType type;
        bool merges;
    };
    // The third case has the dragged item's own id, so it is the box type, not a differing id,
    // that refuses the merge.
    const Case cases[] = {
        {"3_Pizza", ItemType::Wrapped, true}, {"2_Pizza", ItemType::Wrapped, false}, {"3_Pizza", ItemType::Box, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.occupant) + " of type " + std::to_string(static_cast<int>(c.type)));
        Scene();
        BaseItem* occupant = Put(c.occupant, 4, 3, c.type);
        BaseItem* dragged = Put("3_Pizza", 4, 4);
        Drop(dragged, 4, 3);
        if (c.merges) {
            EXPECT_EQ(IdAt(4, 3), "4_Pizza");
            EXPECT_TRUE(At(4, 4)->IsEmpty());
            EXPECT_EQ(merges.size(), 1u);
            ExpectConsistent();
        } else {
            EXPECT_EQ(At(4, 3)->BaseItem(), occupant);
            EXPECT_EQ(At(4, 4)->BaseItem(), dragged);
            EXPECT_EQ(frame->CurrentFramedItem(), dragged);
            EXPECT_FALSE(Engine::Files::Exists(BoardFile()));
            // No file was written, so the file comparison is skipped; an absent file reads as no
            // cells and would not match the two items shown.
            ExpectConsistent(false);
        }
        // Removes the file the merging case wrote; otherwise the refused cases after it would find
        // it and fail their check that nothing was saved.
        NextCase();
    }
}

TEST_F(DropRulesTest, ThePushedOccupantTakesTheFirstFreeCellOfTheRingNotTheDraggedItemsOldCell) {
    // (3, 3) is the only free cell besides the one the drop frees at (4, 4); a bubble is pushed
    // like any other item that cannot merge.
    for (const ItemType type : {ItemType::None, ItemType::Bubble}) {
        SCOPED_TRACE(static_cast<int>(type));
        Scene();
        FillBut({{3, 3}, {4, 3}, {4, 4}});
        BaseItem* occupant = Put("2_Pizza", 4, 3, type);
        BaseItem* dragged = Put("5_Pizza", 4, 4);
        Drop(dragged, 4, 3);
        EXPECT_EQ(At(4, 3)->BaseItem(), dragged);
        EXPECT_EQ(At(3, 3)->BaseItem(), occupant);
        // An empty old cell tells the push aside from a trade, which would have put the occupant
        // here.
        EXPECT_TRUE(At(4, 4)->IsEmpty());
        EXPECT_EQ(occupant->transform()->position(), At(3, 3)->WorldPosition());
        EXPECT_EQ(dragged->transform()->parent(), factory->transform());
        ExpectConsistent();
        NextCase();
    }
}

TEST_F(DropRulesTest, ASwapOnAFullBoardWritesBothRecords) {
    Scene();
    FillBut({{4, 3}, {4, 4}});
    BaseItem* occupant = Put("2_Pizza", 4, 3);
    BaseItem* dragged = Put("5_Pizza", 4, 4);
    Drop(dragged, 4, 3);
    EXPECT_EQ(At(4, 3)->BaseItem(), dragged);
    EXPECT_EQ(At(4, 4)->BaseItem(), occupant);
    EXPECT_EQ(occupant->transform()->position(), At(4, 4)->WorldPosition());
    EXPECT_EQ(dragged->transform()->position(), At(4, 3)->WorldPosition());
    // A trade changes two cells at once, so both records are compared with the items now standing
    // there; saving just one would store one item twice and lose the other.
    const auto file = BoardFileCells();
    EXPECT_EQ(file.at(At(4, 3)->CellId())->second, dragged->GetData());
    EXPECT_EQ(file.at(At(4, 4)->CellId())->second, occupant->GetData());
    EXPECT_EQ(frame->CurrentFramedItem(), dragged);
    ExpectConsistent();
}

TEST_F(DropRulesTest, AnItemOfTheStorageBarDroppedOnAnItemItCannotTakeKeepsTheOccupantInItsCell) {
    // The push aside leaves storage items out and the trade has no cell to give the occupant:
    // the item goes back and the board is untouched.
    Scene();
    // The fake storage is cached on the board and given the item before the drop, so the item
    // counts as one of the storage bar's. Nearly all cells are free here, so lack of room is not
    // why the push aside is refused.
    auto* storage = Add<board_test::FakeStorage>(Engine::GameObject::Create("Storage"));
    BaseItem* occupant = Put("2_Pizza", 4, 3);
    BaseItem* stored = factory->GetItem("5_Pizza");
    storage->stored.push_back(stored);
    Drop(stored, 4, 3);
    EXPECT_EQ(At(4, 3)->BaseItem(), occupant);
    EXPECT_EQ(occupant->MyCell(), At(4, 3));
    EXPECT_EQ(stored->MyCell(), nullptr);
    EXPECT_FALSE(Engine::Files::Exists(BoardFile()));
}

TEST_F(DropRulesTest, ADropOnNoCellOrOfNoBoardItemIsLoggedAndChangesNothing) {
    Scene();
    BaseItem* item = Put("2_Pizza", 4, 3);
    // Capturing starts after the set-up, so the two entries expected below come from the two calls
    // alone.
    Engine::LogCapture log;
    rules->CheckOnDropRule(nullptr, dynamic_cast<IDraggable*>(item));
    rules->CheckOnDropRule(At(0, 0), nullptr);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(At(4, 3)->BaseItem(), item);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_FALSE(Engine::Files::Exists(BoardFile()));
}

TEST_F(DropRulesTest, TheStorageBarsOwnRulesPlaceOnEmptyCellsAndRefuseWrappedBoxedAndBubbledCells) {
    Scene();
    Put("3_Pizza", 0, 0, ItemType::Wrapped);
    Put("3_Pizza", 0, 1, ItemType::Box);
    Put("3_Pizza", 0, 2, ItemType::Bubble);
    BaseItem* plain = Put("3_Pizza", 0, 3);
    BaseItem* stored = factory->GetItem("1_Pizza");
    auto* draggable = dynamic_cast<IDraggable*>(stored);
    // True means the drop is refused: the wrapped, boxed and bubbled cells in columns 0 to 2
    // answer true, the plain item in column 3 answers false. Asking moves nothing and saves
    // nothing.
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(rules->CanStorageToBoardDropRulePass(At(0, column), draggable));
    EXPECT_FALSE(rules->CanStorageToBoardDropRulePass(At(0, 3), draggable));
    EXPECT_EQ(At(0, 3)->BaseItem(), plain);
    EXPECT_FALSE(Engine::Files::Exists(BoardFile()));

    // The rule checks for itself that the cell is empty, so a call on an occupied one leaves the
    // occupant in place; on (2, 2) it places the item and saves the board.
    rules->EmptyCellRule(At(0, 3), draggable);
    EXPECT_EQ(At(0, 3)->BaseItem(), plain) << "an occupied cell is no empty cell";
    rules->EmptyCellRule(At(2, 2), draggable);
    EXPECT_EQ(At(2, 2)->BaseItem(), stored);
    ExpectConsistent();
}

TEST_F(DropRulesTest, AMergeBesideABoxOpensItIntoItsWrappedItemOnce) {
    Scene();
    const Engine::Ref<BoxItem> box = dynamic_cast<BoxItem*>(Put("5_Pizza", 3, 3, ItemType::Box));
    ASSERT_TRUE(box);
    Put("2_Pizza", 4, 3);
    Drop(Put("2_Pizza", 5, 3), 4, 3);
    EXPECT_TRUE(box->IsOpening());
    // The opening lies between two checks: at 0.6 s the box still holds its cell, and at 0.6 +
    // 0.15 = 0.75 s the wrapped item has replaced it.
    Engine::Step(0.6);
    EXPECT_EQ(At(3, 3)->BaseItem(), box.get());
    // A second merge beside it while it opens changes nothing.
    Put("3_Pizza", 3, 4);
    Drop(Put("3_Pizza", 2, 4), 3, 4);
    // Had the second merge restarted the opening, 0.15 s would be too short for it to finish and
    // the box would still be here.
    Engine::Step(0.15);
    auto* wrapped = dynamic_cast<WrapedItem*>(At(3, 3)->BaseItem());
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->ItemId(), "5_Pizza");
    EXPECT_EQ(BoardFileCells().at(At(3, 3)->CellId())->first, static_cast<int>(ItemType::Wrapped));
    // The opened box waits to go, but it is no longer on the board.
    ExpectItemsInPlace();
    Engine::Step(0.6);
    EXPECT_FALSE(box);
    // Exactly one wrapped item is registered, so the second merge did not make the box spawn
    // another.
    EXPECT_EQ(registry->GetBoardItemListByType(ItemType::Wrapped).size(), 1u);
    ExpectConsistent();
}

TEST_F(DropRulesTest, ASavedBoxOpensIntoItsWrappedFormWhateverItsRecordSays) {
    // The item record is JSON held as a string inside the cell's JSON, hence the escaped quotes.
    // Its spawnItemType of 1 must not decide what the box turns into.
    Scene(9, R"({"33":{"itemType":9,"data":"{\"itemId\":\"5_Pizza\",\"spawnItemType\":1}"}})");
    auto* box = dynamic_cast<BoxItem*>(At(3, 3)->BaseItem());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->PlayerData().spawnItemType, ItemType::Wrapped);
    // Opens the box without a merge, by naming the cell next to it; the 0.75 s step matches the
    // opening time of the previous test.
    rules->ClearNearbyBox(At(4, 3));
    Engine::Step(0.75);
    EXPECT_NE(dynamic_cast<WrapedItem*>(At(3, 3)->BaseItem()), nullptr);
}

}  // namespace
