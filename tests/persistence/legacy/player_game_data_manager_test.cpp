/*
 * Feeds old save texts to the keeper of legacy board data and checks the current records it makes
 * of them. Texts arrive through two setters, one for synced and one for device data, or through
 * ApplyLegacyData, which also holds them on disk; the Try methods then convert one board at a
 * time. Several tests end the process and build the scene anew to show what the disk kept. Broken
 * input is tried at several depths, from a single cell to the whole text and the held file.
 */
#include <gtest/gtest.h>

#include <string>

#include "../data/data_manager_test_support.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/time/clock.h"

using namespace DataTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::Persistence::CellPlayerData;
using Orvyn::Persistence::CoreGamePlayData;
using Orvyn::Persistence::ItemType;
using Orvyn::Persistence::MultiStageBoardGamePlayData;
using Orvyn::Persistence::PlayerGameDataManager;

namespace {

// A legacy text as the older version wrote it: every nested record is JSON text.
std::string Text(const Engine::JsonDetail::Json& json) { return json.dump(); }

// One board cell as text. The item type is the stored number, which the tests compare with the
// enum after reading: 9 reads as Box, 26 as DoorItem.
std::string Cell(int itemType, const std::string& data) {
    return Text({{"itemType", itemType}, {"data", data}});
}

class PlayerGameDataManagerTest : public DataFixture {
protected:
    PlayerGameDataManager* keeper = nullptr;

    void SetUp() override {
        DataFixture::SetUp();
        Build();
    }
    // Called again after NewProcess, it points keeper at a fresh instance that knows only what is
    // on disk.
    void Build() {
        BuildScene([&] { keeper = Add<PlayerGameDataManager>(); });
    }
};

TEST_F(PlayerGameDataManagerTest, MergeBoardBecomesACurrentCoreRecord) {
    const Engine::JsonDetail::Json board{{"3", Cell(2, R"({"itemId":"Gen_1"})")}, {"10", nullptr}};
    // The level, board and storage parts are nested texts, while the welcome back part is a plain
    // object; both forms must be read in one record.
    keeper->SetLegacySyncData(Text({{"Core",
                                     {{"levelData", Text({{"levelNo", 8}, {"servedOrderIdList", {"L8_O1"}}})},
                                      {"BoardData", Text(board)},
                                      {"storageData", Text({{"CurrentSlotCount", 3}})},
                                      {"welcomeBackDayOrderData", {{"isActive", true}}}}}}));
    CoreGamePlayData core;
    ASSERT_TRUE(keeper->TryGetCoreGamePlayData(core));
    // Comparing the complete JSON also pins the defaults: the old welcome back record had only
    // "isActive", so the other fields show their initial values, such as -1 for the empty space
    // count. The session record was absent and is written as null, as is the empty cell "10".
    EXPECT_EQ(Engine::FullJson::ToJson(core),
              R"({"levelData":{"levelNo":8,"servedOrderIdList":["L8_O1"]},)"
              R"("boardData":{"3":{"itemType":2,"data":"{\"itemId\":\"Gen_1\"}"},"10":null},)"
              R"("storageData":{"CurrentSlotCount":3},"welcomeBackDayOrderData":{"isActive":true,)"
              R"("lastInitTime":"0001-01-01T00:00:00","nextServeType":0,"currentOrderId":0,"activeOrderAtaTime":0,)"
              R"("totalOrder":0,"orderServed":0,"activeOrders":[],"boardEmptySpaceCount":-1},)"
              R"("welcomeBackSessionOrderData":null})");
}

TEST_F(PlayerGameDataManagerTest, PlainMapWithOnlyALevelGivesALevelAndNoBoard) {
    keeper->SetLegacySyncData(Text({{"Core", {{"levelData", Text({{"levelNo", 5}})}}}}));
    CoreGamePlayData core;
    ASSERT_TRUE(keeper->TryGetCoreGamePlayData(core));
    ASSERT_TRUE(core.levelData.has_value());
    EXPECT_EQ(core.levelData->levelNo, 5);
    // Absent parts stay without a value, so a caller can tell "no board" from an empty board.
    EXPECT_FALSE(core.boardData.has_value());
    EXPECT_FALSE(core.storageData.has_value());
}

TEST_F(PlayerGameDataManagerTest, RecordWithEveryPartEmptyCountsAsAbsent) {
    keeper->SetLegacySyncData(Text({{"Core", {{"levelData", ""}, {"BoardData", ""}, {"storageData", ""}}}}));
    CoreGamePlayData core;
    // Filled beforehand with level 9 to show that a failed read does not touch the caller's
    // record.
    core.levelData = Orvyn::Persistence::LevelPlayerData{9, {}};
    EXPECT_FALSE(keeper->TryGetCoreGamePlayData(core));
    EXPECT_EQ(core.levelData->levelNo, 9);  // left as it was
    EXPECT_FALSE(keeper->HasLegacyGameData(PlayerGameDataManager::CoreGameId));
}

TEST_F(PlayerGameDataManagerTest, WrapperFillsBothMapsAndTheSyncedRecordWins) {
    // Both maps carry a "Core" record, with level 11 here and level 2 in the device text, so the
    // level that is read tells which one was used.
    const std::string synced = Text({{"Core", {{"levelData", Text({{"levelNo", 11}})}}}});
    const std::string device = Text({{"Core", {{"levelData", Text({{"levelNo", 2}})}}},
                                     {"MineBoardEvent", {{"BoardData", Text({{"a1", Cell(9, "")}})}}}});
    // The wrapper goes in through the device setter, yet its "sync" half lands in the synced map:
    // one record there and two in the other.
    keeper->SetLegacyNotSyncData(Text({{"sync", synced}, {"nonSync", device}}));
    EXPECT_EQ(keeper->LegacySyncGameData().size(), 1u);
    EXPECT_EQ(keeper->LegacyNonSyncGameData().size(), 2u);
    CoreGamePlayData core;
    ASSERT_TRUE(keeper->TryGetCoreGamePlayData(core));
    EXPECT_EQ(core.levelData->levelNo, 11);
    Engine::OrderedMap<std::string, std::optional<CellPlayerData>> mine;
    // This board is only in the device map, so a record missing from the synced map is still
    // found.
    ASSERT_TRUE(keeper->TryGetMineBoardGamePlayData(mine));
    ASSERT_TRUE(mine.at("a1").has_value());
    EXPECT_EQ(mine.at("a1")->itemType, ItemType::Box);
}

TEST_F(PlayerGameDataManagerTest, MultiStageBoardReadsItsStageAndCellsFromZeroUp) {
    // The key "-1" holds the stage number and not a cell. It goes to stageIndex, which leaves two
    // cells, 0 and 1, in the board.
    const Engine::JsonDetail::Json board{{"-1", "3"}, {"0", Cell(26, "door")}, {"1", Cell(25, "drop")}};
    keeper->SetLegacySyncData(Text({{"MultiStageBoardEvent", {{"BoardData", Text(board)}}}}));
    MultiStageBoardGamePlayData data;
    ASSERT_TRUE(keeper->TryGetMultiStageBoardGamePlayData(data));
    EXPECT_EQ(data.stageIndex, 3);
    ASSERT_EQ(data.boardData.size(), 2u);
    EXPECT_EQ(data.boardData.at(0)->itemType, ItemType::DoorItem);
    EXPECT_EQ(data.boardData.at(1)->data, "drop");

    // A stage entry that is not a number reads as stage 0.
    keeper->SetLegacySyncData(
        Text({{"MultiStageBoardEvent", {{"BoardData", Text({{"-1", "third"}, {"0", Cell(1, "")}})}}}}));
    ASSERT_TRUE(keeper->TryGetMultiStageBoardGamePlayData(data));
    // The same record held stage 3 from the read before, so the bad entry really sets 0 and does
    // not just leave the old value.
    EXPECT_EQ(data.stageIndex, 0);
}

TEST_F(PlayerGameDataManagerTest, ParseFailuresAreLoggedAndReadAsNone) {
    LogCapture log;
    // Failures at different depths: one cell that is not JSON next to a good one, and a level text
    // that is valid JSON but an array, not a record.
    keeper->SetLegacySyncData(Text({{"MineBoardEvent", {{"BoardData", Text({{"a1", "{not json"}, {"a2", Cell(1, "x")}})}}},
                                    {"Core", {{"levelData", "[1]"}, {"storageData", Text({{"x", 1}})}}}}));
    Engine::OrderedMap<std::string, std::optional<CellPlayerData>> mine;
    ASSERT_TRUE(keeper->TryGetMineBoardGamePlayData(mine));
    // The broken cell keeps its key and has no value, so one bad cell costs neither its place on
    // the board nor its neighbours.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_FALSE(mine.at("a1").has_value());
    EXPECT_TRUE(mine.at("a2").has_value());
    EXPECT_TRUE(log.Contains("Failed to deserialize legacy gameplay data as CellPlayerData: ", LogLevel::Error));

    CoreGamePlayData core;
    ASSERT_TRUE(keeper->TryGetCoreGamePlayData(core));  // the storage record is there
    EXPECT_FALSE(core.levelData.has_value());
    EXPECT_TRUE(log.Contains("Failed to deserialize legacy gameplay data as LevelPlayerData: ", LogLevel::Error));

    // A text that is no record at all imports nothing and is logged.
    keeper->SetLegacySyncData("not json");
    EXPECT_TRUE(log.Contains("Failed to deserialize legacy gameplay data as Dictionary: ", LogLevel::Error));
    // The two records from the text before are still held; a text that cannot be read does not
    // clear the map.
    EXPECT_EQ(keeper->LegacySyncGameData().size(), 2u);
}

TEST_F(PlayerGameDataManagerTest, HeldBoardsOutliveTheProcessUntilTaken) {
    ASSERT_TRUE(keeper->ApplyLegacyData(Text({{"MineBoardEvent", {{"BoardData", Text({{"a1", Cell(1, "")}})}}},
                                              {"Core", {{"levelData", Text({{"levelNo", 3}})}}}}),
                                        false));
    // The new keeper gets no text from the test, so what it reports next must come from the disk.
    NewProcess();
    Build();
    EXPECT_TRUE(keeper->HasLegacyGameData(PlayerGameDataManager::MineBoardGameId));
    EXPECT_TRUE(keeper->MarkLegacyGameDataTaken(PlayerGameDataManager::MineBoardGameId));
    // Marking an id that was never held also succeeds, so a caller need not ask first.
    EXPECT_TRUE(keeper->MarkLegacyGameDataTaken("NeverHeld"));
    NewProcess();
    Build();
    // The mark outlived the process as well, and it took away only the board it named.
    EXPECT_FALSE(keeper->HasLegacyGameData(PlayerGameDataManager::MineBoardGameId));
    EXPECT_TRUE(keeper->HasLegacyGameData(PlayerGameDataManager::CoreGameId));

    // While saving is off the held data cannot reach the disk, and the caller is told.
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(keeper->ApplyLegacyData(Text({{"Core", {{"levelData", Text({{"levelNo", 4}})}}}}), true));
}

TEST_F(PlayerGameDataManagerTest, UnreadableHeldFileIsKeptAsideAndNotUsed) {
    // The name of the file kept aside contains the time, so the clock is fixed: 2025-01-02
    // 03:04:05 gives "20250102-030405".
    Engine::ScopedClock clock(Engine::DateTime(2025, 1, 2, 3, 4, 5, Engine::DateTimeKind::Utc));
    // Cut off in the middle of the JSON. The keeper was already built in SetUp, so the file is
    // read no earlier than the question below.
    WriteFile("Legacy/GamePlayDataManager.json", R"({"sync":{"Core":)");
    LogCapture log;
    EXPECT_FALSE(keeper->HasLegacyGameData(PlayerGameDataManager::CoreGameId));
    EXPECT_TRUE(log.Contains("The kept legacy board data could not be read", LogLevel::Error));
    // The broken text is kept byte for byte under the new name.
    EXPECT_EQ(FileText("Legacy/GamePlayDataManager.json.20250102-030405.corrupt"), R"({"sync":{"Core":)");
}

TEST_F(PlayerGameDataManagerTest, DebugDumpLogsBothMapsSyncedFirst) {
    // "s" and "d" are no level records, just marks that tell the two maps apart; the dump prints
    // them as they were stored.
    keeper->SetLegacySyncData(Text({{"Core", {{"levelData", "s"}}}}));
    keeper->SetLegacyNotSyncData(Text({{"Core", {{"levelData", "d"}}}}));
    // Starts after both setters, so the two entries counted below come from the dump alone.
    LogCapture log;
    keeper->DebugLegacyData();
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].message.find(R"("levelData":"s")"), std::string::npos);
    EXPECT_NE(entries[1].message.find(R"("levelData":"d")"), std::string::npos);
}

}  // namespace
