// What the session-start snapshots count from the saved game: empty cells, free storage
// slots, and items by class and category across the board, the storage and the reward stack.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/events/saved_play_counts.h"
#include "board/items/data/collectable_item_data_so.h"
#include "board/items/data/reward_selection_item_data_so.h"
#include "board/items/data/simple_item_data_so.h"
#include "board/items/data/special_item_data_so.h"
#include "engine/core/log.h"

using Orvyn::Analytics::SavedPlayCounts;
using Orvyn::CoreGame::BaseItemDataSO;
using Orvyn::CoreGame::ItemType;
using Orvyn::Persistence::BoardCells;
using Orvyn::Persistence::CellPlayerData;

namespace {

// Each test builds a SavedPlayCounts from four inputs: the board cells, the storage record as JSON
// text, the ids on the reward stack, and a lookup into the small catalogue defined in SetUp. An
// item's class comes from its saved cell on the board and from the catalogue in storage and on the
// stack.
class SavedPlayCountsTest : public ::testing::Test {
protected:
    // The map owns the definitions, and the lookup hands out raw pointers into it, which stay good
    // for the length of a test.
    std::map<std::string, std::unique_ptr<BaseItemDataSO>> catalogue;

    void SetUp() override {
        Define<Orvyn::CoreGame::CollectableItemDataSO>("1_Energy", "Energy", ItemType::Collectable);
        Define<Orvyn::CoreGame::CollectableItemDataSO>("1_Coin", "Coin", ItemType::Collectable);
        Define<Orvyn::CoreGame::CollectableItemDataSO>("1_Gem", "Gem", ItemType::Collectable);
        Define<Orvyn::CoreGame::CollectableItemDataSO>("1_XP", "XP Point", ItemType::Collectable);
        // A collectable of another category counts for none of the four.
        Define<Orvyn::CoreGame::CollectableItemDataSO>("1_Leaf", "Leaf", ItemType::Collectable);
        Define<Orvyn::CoreGame::SpecialItemDataSO>("1_Chest", "Chest", ItemType::Special);
        Define<Orvyn::CoreGame::RewardSelectionItemDataSO>("1_Box", "Box", ItemType::RewardSelection);
        Define<Orvyn::CoreGame::SimpleItemDataSO>("1_Pizza", "Pizza", ItemType::Simple);
    }
    template <class SO>
    void Define(const std::string& id, const std::string& category, ItemType type) {
        // The category decides which currency an item counts for and the item type decides its
        // class, so a definition needs both.
        auto so = std::make_unique<SO>();
        so->itemId.stringId = id;
        so->categoryId.stringId = category;
        so->itemType = type;
        catalogue[id] = std::move(so);
    }
    // An id that was never defined gives null. That is how 1_Unknown and 1_Gone play items the
    // game no longer knows.
    SavedPlayCounts::Definitions Definitions() const {
        return [this](const std::string& id) -> const BaseItemDataSO* {
            const auto found = catalogue.find(id);
            return found == catalogue.end() ? nullptr : found->second.get();
        };
    }
    // The id goes into the JSON text unescaped, so it must hold no quotes or backslashes.
    static CellPlayerData Cell(ItemType type, const std::string& id) {
        return {type, R"({"itemId":")" + id + R"("})"};
    }
    // Storage(2, {"1_Coin"}) gives one entry in storageSlotDatas and a CurrentSlotCount of 2,
    // which leaves one slot free. Ids go in unescaped here too.
    static std::string Storage(int slots, const std::vector<std::string>& ids) {
        std::string items;
        for (const auto& id : ids) items += std::string(items.empty() ? "" : ",") + R"({"itemId":")" + id + R"(","data":""})";
        return R"({"storageData":{"storageSlotDatas":[)" + items + R"(]},"CurrentSlotCount":)" + std::to_string(slots) + "}";
    }
};

}  // namespace

TEST_F(SavedPlayCountsTest, CountsTheBoardTheStorageAndTheRewardStackTogether) {
    BoardCells board;
    board[11] = Cell(ItemType::Collectable, "1_Gem");
    // A cell without a value is what counts as empty; this one and cell 14 make the 2 expected
    // below.
    board[12] = std::nullopt;
    board[13] = Cell(ItemType::Collectable, "1_Energy");
    board[14] = std::nullopt;
    board[15] = Cell(ItemType::Special, "1_Chest");
    // The board goes by the class saved with the cell, not the catalogue's.
    board[16] = Cell(ItemType::Simple, "1_Coin");
    // A record that does not read names no item, and an emptied text is not an empty cell.
    board[17] = CellPlayerData{ItemType::Collectable, "{not json"};
    board[18] = CellPlayerData{ItemType::Collectable, ""};
    board[19] = Cell(ItemType::Simple, "1_Pizza");

    // Five stored ids in six slots leave one free. 1_Unknown still takes up its slot although it
    // has no definition.
    const SavedPlayCounts counts(board, Storage(6, {"1_Coin", "1_XP", "1_Box", "1_Unknown", "1_Leaf"}),
                                 {"1_Gem", "1_Chest", "1_Gone", "1_Pizza"}, Definitions());

    EXPECT_EQ(counts.EmptyCells(), 2);
    EXPECT_EQ(counts.EmptyStorageSlots(), 1);
    // The stack's size counts 1_Gone too, while the id list further down leaves it out.
    EXPECT_EQ(counts.RewardStackItems(), 4);
    const SavedPlayCounts::CurrencyItems items = counts.CurrencyItemCounts();
    EXPECT_EQ(items.energy, 1);
    EXPECT_EQ(items.coin, 1) << "the stored coin counts, the board's coin saved as a simple item does not";
    // One gem lies in cell 11 and one on the stack; cells 17 and 18 are saved as collectables but
    // name no item, so they add to no currency.
    EXPECT_EQ(items.gem, 2);
    EXPECT_EQ(items.xp, 1);
    // Special and RewardSelection items are counted together, which is why the box is among the
    // three.
    EXPECT_EQ(counts.SpecialItems(), 3) << "the board's and the stack's chests and the stored box";
    // An empty list of types means no filter. The twelve ids are five from the board, four from
    // storage and three from the stack, and an id found in two places is listed twice.
    EXPECT_EQ(counts.ItemIdsOfTypes({}),
              (std::vector<std::string>{"1_Gem", "1_Energy", "1_Chest", "1_Coin", "1_Pizza", "1_Coin", "1_XP", "1_Box",
                                        "1_Leaf", "1_Gem", "1_Chest", "1_Pizza"}))
        << "every class, board first, ids without a definition left out of storage and stack";
}

// The gem on the board is there to show that a bad storage record costs only the storage counts.
TEST_F(SavedPlayCountsTest, AMissingOrUnreadableStorageRecordCountsAsEmpty) {
    const BoardCells board{{11, Cell(ItemType::Collectable, "1_Gem")}};
    struct Case {
        std::string storage;
        bool logged;
    };
    // The text null passes as no record and logs nothing. The cut-off object and the array are
    // logged as errors; the array is valid JSON but not the object a record has to be.
    for (const Case& c : {Case{"", false}, Case{"null", false}, Case{"{\"storageData\":", true}, Case{"[1,2]", true}}) {
        SCOPED_TRACE(c.storage);
        // A fresh capture for each case, opened before the counts are built, keeps one case's
        // error from being found in the next.
        Engine::LogCapture log;
        const SavedPlayCounts counts(board, c.storage, {}, Definitions());
        EXPECT_EQ(counts.EmptyStorageSlots(), 0);
        EXPECT_EQ(counts.CurrencyItemCounts().gem, 1) << "the board still counts";
        EXPECT_EQ(log.Contains("saved storage record cannot be read", Engine::LogLevel::Error), c.logged);
    }
}
