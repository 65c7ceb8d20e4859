// The shipped board's actions heard by a listener the core path does not know of: it subscribes
// to the board root's merge, drop and spawn signals, the player merges, moves and taps with a
// finger, and each action reaches the listener once, after exactly one save of the board file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/file_writes.h"
#include "foundation/component/custom_behaviour.h"

using namespace BoardWalk;
using Orvyn::CoreGame::DropEvent;
using Orvyn::CoreGame::DropKind;
using Orvyn::CoreGame::MergeEvent;
using Orvyn::CoreGame::SpawnEvent;
using Orvyn::CoreGame::SpawnSource;

namespace {

// A feature added later: it only subscribes.
struct ActionListener : Orvyn::KestrunFramework::CustomBehaviour {
    std::vector<MergeEvent> merges;
    std::vector<DropEvent> drops;
    std::vector<SpawnEvent> spawns;
    void Listen(BoardManager& board) {
        board.onMerged.Add(this, [this](const MergeEvent& merge) { merges.push_back(merge); });
        board.onDropped.Add(this, [this](const DropEvent& drop) { drops.push_back(drop); });
        board.onSpawned.Add(this, [this](const SpawnEvent& spawn) { spawns.push_back(spawn); });
    }
    void Clear() {
        merges.clear();
        drops.clear();
        spawns.clear();
    }
};

nlohmann::json Simple(const std::string& itemId) {
    return {{"itemType", static_cast<int>(ItemType::Simple)}, {"data", nlohmann::json{{"itemId", itemId}}.dump()}};
}

class BoardActionWalkTest : public BoardWalkTest {
protected:
    ActionListener* listener = nullptr;

    // A returning player's board: two pairs to merge (the second makes the experience bonus),
    // honey to move and push, a box that takes no drop, and the food truck with all its charges.
    static void SaveBoard() {
        nlohmann::json cells = nlohmann::json::object();
        cells["13"] = Simple("1_Pizza");
        cells["14"] = Simple("1_Pizza");
        cells["33"] = Simple("5_Honey");
        cells["34"] = Simple("5_Honey");
        cells["0"] = Simple("1_Honey");
        cells["1"] = Simple("2_Honey");
        cells["20"] = {
            {"itemType", static_cast<int>(ItemType::Box)},
            {"data",
             nlohmann::json{{"itemId", "3_Pizza"}, {"spawnItemType", static_cast<int>(ItemType::Wrapped)}}.dump()}};
        cells["43"] = {{"itemType", static_cast<int>(ItemType::Source)},
                       {"data", R"({"itemId":"1_FoodTruck","stacksLimit":[12],"lastItemSpawnTime":0.0,)"
                                R"("remainingSpawnItemCount":12,"canSpawn":true,"aIPlayerData":"","timerData":"",)"
                                R"("coolDownStartTime":0.0})"}};
        SaveReturningPlayersBoard(cells);
    }
    void OpenTheSavedBoardAndListen() {
        SaveBoard();
        BootToTheMap();
        OpenTheBoard();
        ASSERT_NE(Board(), nullptr);
        listener = Engine::GameObject::Create("LaterFeature")->AddComponent<ActionListener>();
        listener->Listen(*Board());
    }
    static std::filesystem::path GameDataFolder() { return GameDataFile("CoreGamePlayDataManager").parent_path(); }
    static constexpr const char* kBoardFile = "CoreGamePlayDataManager.json";
};

}  // namespace

// Two merges by drag, the second of level-5 honey with the experience bonus flying out: each
// reaches the listener once, with the cells and ids, and the board file is saved once for each,
// holding the merged item.
TEST_F(BoardActionWalkTest, EachMergeReachesANewListenerOnceAfterOneSaveOfTheBoard) {
    OpenTheSavedBoardAndListen();
    struct Case {
        std::int32_t fromRow, fromColumn, toRow, toColumn;
        const char* pair;
        const char* merged;
    };
    for (const Case& c : {Case{1, 3, 1, 4, "1_Pizza", "2_Pizza"}, Case{3, 3, 3, 4, "5_Honey", "6_Honey"}}) {
        SCOPED_TRACE(c.pair);
        listener->Clear();
        FileSaves saves(GameDataFolder(), kBoardFile);
        ASSERT_TRUE(saves.Watching());
        DragCell(c.fromRow, c.fromColumn, c.toRow, c.toColumn);
        Seconds(1.5);
        EXPECT_EQ(saves.Take(), 1) << "the merge did not save the board exactly once";
        ASSERT_EQ(listener->merges.size(), 1u);
        const MergeEvent& merge = listener->merges[0];
        EXPECT_EQ(merge.cell.get(), CellAt(c.toRow, c.toColumn));
        EXPECT_EQ(merge.sourceCell.get(), CellAt(c.fromRow, c.fromColumn));
        EXPECT_EQ(merge.pairItemId, c.pair);
        EXPECT_EQ(merge.mergedItemId, c.merged);
        EXPECT_EQ(merge.mergedItem.get(), CellAt(c.toRow, c.toColumn)->BaseItem());
        EXPECT_TRUE(listener->drops.empty());
        EXPECT_TRUE(listener->spawns.empty()) << "the bonus is part of the merge, no spawn of its own";
        EXPECT_EQ(IdAt(c.toRow, c.toColumn), c.merged);
        EXPECT_NE(SavedCells().find(std::string("\\\"") + c.merged + "\\\""), std::string::npos);
    }
    EXPECT_NE(SavedCells().find("1_XP"), std::string::npos) << "the level-6 merge made no bonus";
}

// A move onto a free cell, a push aside and a drop on a box each reach the listener once with
// their kind (the refused one saving nothing); the truck's tap reaches it as a spawn, with the
// truck's record and the drop in one save.
TEST_F(BoardActionWalkTest, DropsAndTheGeneratorsSpawnReachANewListenerWithOneSaveEach) {
    OpenTheSavedBoardAndListen();
    struct Case {
        std::int32_t fromRow, fromColumn, toRow, toColumn;
        DropKind kind;
        int saves;
        bool landsOnTarget;
    };
    for (const Case& c : {Case{0, 0, 0, 5, DropKind::Move, 1, true}, Case{0, 1, 0, 5, DropKind::PushAside, 1, true},
                          Case{0, 5, 2, 0, DropKind::SendBack, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        listener->Clear();
        FileSaves saves(GameDataFolder(), kBoardFile);
        const std::string dropped = IdAt(c.fromRow, c.fromColumn);
        DragCell(c.fromRow, c.fromColumn, c.toRow, c.toColumn);
        Seconds(1);
        EXPECT_EQ(saves.Take(), c.saves);
        ASSERT_EQ(listener->drops.size(), 1u);
        EXPECT_EQ(listener->drops[0].kind, c.kind);
        EXPECT_EQ(listener->drops[0].itemId, dropped);
        EXPECT_EQ(listener->drops[0].fromCell.get(), CellAt(c.fromRow, c.fromColumn));
        EXPECT_EQ(listener->drops[0].toCell.get(), CellAt(c.toRow, c.toColumn));
        EXPECT_EQ(c.landsOnTarget ? IdAt(c.toRow, c.toColumn) : IdAt(c.fromRow, c.fromColumn), dropped);
        EXPECT_TRUE(listener->merges.empty());
    }

    // The first tap selects the truck, the second uses it.
    TapCell(4, 3);
    Seconds(1);
    listener->Clear();
    FileSaves saves(GameDataFolder(), kBoardFile);
    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(saves.Take(), 1) << "the tap did not save the board exactly once";
    ASSERT_EQ(listener->spawns.size(), 1u);
    const SpawnEvent& spawn = listener->spawns[0];
    EXPECT_EQ(spawn.source, SpawnSource::Generator);
    EXPECT_EQ(spawn.fromCell.get(), CellAt(4, 3));
    ASSERT_NE(spawn.cell.get(), nullptr);
    ASSERT_NE(spawn.cell->BaseItem(), nullptr);
    EXPECT_EQ(spawn.cell->BaseItem()->ItemId(), spawn.itemId);
    EXPECT_NE(SavedCells().find("\\\"remainingSpawnItemCount\\\":11"), std::string::npos)
        << "the truck's record of the tap is not saved with its drop";
}
