/*
 * Drives the core gameplay record (level, board cells, storage and the two welcome-back batches)
 * through a small scene and checks both the getters and the JSON file on disk. The registry's Init
 * makes the core manager read its file; the board handler's Init then takes its working map from
 * that record or from a starting board, and cell edits travel back only when the board is saved.
 * Tests that depend on the file therefore call main->Init before board->Init. Many checks compare
 * whole JSON texts, so key order, explicit nulls and number form are part of what they hold fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/gameplay/persistence_scene_fixture.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "support/source_folders.h"

using namespace Orvyn::Persistence;

namespace {

// Level 3 with one order served, a generator in cell 12, an emptied cell 13, and nothing else.
constexpr const char* kGolden =
    R"({"levelData":{"levelNo":3,"servedOrderIdList":["L3_O1"]},)"
    R"("boardData":{"12":{"itemType":2,"data":"{\"itemId\":\"Toolbox_1\"}"},"13":null},)"
    R"("storageData":null,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})";

// A player with nothing stored still has the five parts written as nulls, in field order. Tests
// compare this byte for byte, so a new part in the record needs a change here too.
constexpr const char* kNewPlayerRecord =
    R"({"levelData":null,"boardData":null,"storageData":null,"welcomeBackDayOrderData":null,)"
    R"("welcomeBackSessionOrderData":null})";

class BlankGridSwitch : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Foundation::IDevelopmentManager {
public:
    bool IsBlankGridEnabled() const override { return true; }
};

class CoreGamePlayDataTest : public PersistenceSceneTest::SceneFixture {
protected:
    // Build sets these four to the components of the scene it has just made. They are null before
    // the first Build, and after NewProcess they belong to the old scene, so call Build again
    // before using them.
    CoreGamePlayDataManager* core = nullptr;
    BoardDataHandler* board = nullptr;
    PlayerGameDataManager* legacy = nullptr;
    MainDataManager* main = nullptr;

    // The main scene: the registry, the core record, the board's cells and the legacy keeper.
    template <class Extra>
    void Build(Extra&& extra) {
        BuildScene([&] {
            main = Add<MainDataManager>("MainDataManager");
            core = Add<CoreGamePlayDataManager>(CoreGamePlayDataManager::DataId);
            board = Add<BoardDataHandler>("BoardDataHandler");
            // The live board has one cell, key 3, and the blank one has none, so a test can tell
            // from the keys which was loaded. The cell's data is JSON text inside JSON text, hence
            // the escaped quotes.
            board->liveBuildData = R"({"3":{"itemType":1,"data":"{\"itemId\":\"Wood_1\"}"}})";
            board->defaultData = "{}";
            legacy = Add<PlayerGameDataManager>("PlayerGameDataManager");
            extra();
        });
    }
    void Build() {
        Build([] {});
    }
    std::string CoreFile() { return FileText("CoreGamePlayDataManager.json"); }
};

}  // namespace

TEST_F(CoreGamePlayDataTest, RecordKeepsNullsAndIntegerKeysInFieldOrder) {
    Build();
    ASSERT_TRUE(core->SetSaveData(kGolden));
    EXPECT_EQ(core->GetSaveData(), kGolden);
    EXPECT_EQ(core->GetCloudSyncData(), kGolden);
    EXPECT_EQ(core->GetCoreGameLevelNo(), 3);
    ASSERT_TRUE(core->GetBoardData());
    // Cell 13 is null in the text and still comes back as a key with no value behind it. An
    // emptied cell differs from one that was not stored, and the round trip must keep that
    // difference.
    EXPECT_EQ(core->GetBoardData()->keys(), (std::vector<std::int32_t>{12, 13}));
    EXPECT_FALSE(core->GetBoardData()->at(13).has_value());

    // Carried parts go through as their owners wrote them.
    core->SetStorageData(Engine::JsonDetail::Json{{"slots", 4}, {"items", {"Wood_1"}}});
    // The keys come back in the order given, slots before items; sorting would put items first.
    // The setter has also written the file by the next check, with no save call between.
    EXPECT_EQ(core->GetStorageDataJson(), R"({"slots":4,"items":["Wood_1"]})");
    EXPECT_NE(CoreFile().find(R"("storageData":{"slots":4,"items":["Wood_1"]},)"), std::string::npos);
    core->SetStorageData(std::nullopt);
    EXPECT_EQ(core->GetStorageDataJson(), "");

    // The welcome-back batches are typed, their moments in ISO 8601 form.
    WelcomeBackDayOrderSaveData day;
    day.isActive = true;
    day.lastInitTime = Engine::DateTime(2026, 3, 2, 10, 0, 0);
    day.totalOrder = 3;
    day.activeOrders.push_back(OrderPlayerData{"wcd_0", 4, {"1_Pizza"}, {{"Leaf", 1, 0}}});
    core->SaveWelcomeBackDayOrderData(day);
    EXPECT_NE(CoreFile().find(R"("welcomeBackDayOrderData":{"isActive":true,"lastInitTime":"2026-03-02T10:00:00",)"
                              R"("nextServeType":0,"currentOrderId":0,"activeOrderAtaTime":0,"totalOrder":3,)"
                              R"("orderServed":0,"activeOrders":[{"orderId":"wcd_0","customerType":4,)"
                              R"("itemIds":["1_Pizza"],"rewardDatas":[{"rewardId":"Leaf","quantity":1,"duration":0}]}],)"
                              R"("boardEmptySpaceCount":-1},"welcomeBackSessionOrderData":null})"),
              std::string::npos)
        << CoreFile();
    ASSERT_TRUE(core->SetSaveData(CoreFile()));
    ASSERT_TRUE(core->GetWelcomeBackDayOrderData());
    EXPECT_EQ(core->GetWelcomeBackDayOrderData()->lastInitTime, Engine::DateTime(2026, 3, 2, 10, 0, 0));
    EXPECT_EQ(core->GetWelcomeBackDayOrderData()->activeOrders.at(0).itemIds, std::vector<std::string>{"1_Pizza"});
    EXPECT_FALSE(core->GetWelcomeBackSessionOrderData());

    // JSON null is a record with everything absent.
    ASSERT_TRUE(core->SetSaveData("null"));
    EXPECT_EQ(core->GetSaveData(), kNewPlayerRecord);
}

// A batch the game cannot read costs the player only that batch: the level and board beside it
// load, and a save of an older version without the batches reads as none.
TEST_F(CoreGamePlayDataTest, DamagedWelcomeBackBatchIsDroppedAndTheBoardLoads) {
    Build();
    ASSERT_TRUE(core->SetSaveData(R"({"levelData":{"levelNo":5,"servedOrderIdList":[]},)"
                                  R"("boardData":{"12":{"itemType":1,"data":"{}"}},"storageData":null,)"
                                  R"("welcomeBackDayOrderData":{"isActive":"yes","lastInitTime":"not a date"},)"
                                  R"("welcomeBackSessionOrderData":{"totalOrder":3,"orderServed":3,)"
                                  R"("coolDownEndTime":"2026-03-02T11:00:00Z"}})"));
    EXPECT_EQ(core->GetCoreGameLevelNo(), 5);
    EXPECT_TRUE(core->IsBoardDataExist());
    EXPECT_FALSE(core->GetWelcomeBackDayOrderData());
    ASSERT_TRUE(core->GetWelcomeBackSessionOrderData());
    // The moment is expected as written: 11:00:00Z gives hour 11, so a shift into a local zone
    // other than UTC would fail here.
    EXPECT_EQ(core->GetWelcomeBackSessionOrderData()->coolDownEndTime.Hour(), 11);
    EXPECT_EQ(core->GetWelcomeBackSessionOrderData()->boardEmptySpaceCount, -1);

    ASSERT_TRUE(core->SetSaveData(R"({"levelData":{"levelNo":2,"servedOrderIdList":[]}})"));
    EXPECT_FALSE(core->GetWelcomeBackDayOrderData());
    EXPECT_FALSE(core->GetWelcomeBackSessionOrderData());
}

TEST_F(CoreGamePlayDataTest, NewPlayerStartsAtLevelOneOnTheStartingBoard) {
    Build();
    main->Init();
    // Init writes a record even when there was no file. Its levelData is null, yet the getter
    // below answers level 1, so the first level is a rule of the getter and not a stored value.
    EXPECT_EQ(CoreFile(), kNewPlayerRecord);
    EXPECT_EQ(core->GetCoreGameLevelNo(), 1);
    EXPECT_FALSE(core->IsBoardDataExist());

    board->Init();
    ASSERT_TRUE(board->GetData(3));
    EXPECT_EQ(board->GetData(3)->itemType, ItemType::Simple);
    EXPECT_EQ(CoreFile(), kNewPlayerRecord);  // the starting board is not saved by loading it

    // Level numbers below 2 read as level 1; none stores level 1.
    for (int levelNo : {0, 1}) {
        core->SetLevelData(LevelPlayerData{levelNo, {}});
        EXPECT_EQ(core->GetCoreGameLevelNo(), 1);
    }
    core->SetLevelData(std::nullopt);
    ASSERT_TRUE(core->GetLevelData());
    EXPECT_EQ(core->GetLevelData()->levelNo, 1);
    EXPECT_NE(CoreFile().find(R"("levelData":{"levelNo":1,"servedOrderIdList":[]})"), std::string::npos);
}

TEST_F(CoreGamePlayDataTest, BlankGridSwitchStartsFromTheBlankBoard) {
    Build([&] { Add<BlankGridSwitch>("DevelopmentManager"); });
    board->Init();
    // Build gave the live board a cell 3 and the blank board none, so an empty map shows that the
    // switch chose defaultData.
    EXPECT_TRUE(board->boardData.empty());
}

TEST_F(CoreGamePlayDataTest, CellsReachTheRecordOnlyThroughSaveBoardData) {
    Build();
    main->Init();
    board->Init();
    board->SaveCellData(MakeCellPlayerData(ItemType::Source, BaseItemPlayerData{"Toolbox_1"}), 12);
    EXPECT_EQ(CoreFile(), kNewPlayerRecord);
    EXPECT_FALSE(core->IsBoardDataExist());

    board->DeleteCellData(3);
    board->SaveBoardData();
    // Cell 3 came from the starting board and was deleted; cell 12 was added. Deleting keeps the
    // key with a null value, so the saved map records that 3 was emptied.
    EXPECT_EQ(CoreFile(), R"({"levelData":null,"boardData":{"3":null,"12":{"itemType":2,)"
                          R"("data":"{\"itemId\":\"Toolbox_1\"}"}},"storageData":null,)"
                          R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    EXPECT_FALSE(board->GetData(3));   // emptied
    EXPECT_FALSE(board->GetData(99));  // never stored
    EXPECT_TRUE(board->GetData(12));

    // The stored map is the manager's own: later changes to the board's map stay out of it.
    board->SaveCellData(MakeCellPlayerData(ItemType::Simple, BaseItemPlayerData{"Wood_1"}), 20);
    EXPECT_FALSE(core->GetBoardData()->contains(20));
    BoardCells given{{1, CellPlayerData{ItemType::Simple, "{}"}}};
    core->SetBoardData(given);
    given.insert_or_assign(2, std::nullopt);
    EXPECT_EQ(core->GetBoardData()->keys(), std::vector<std::int32_t>{1});

    // A board stored before comes back at the next start.
    NewProcess();
    Build();
    // The registry has to load the file before the board starts. Key 1 is the stored board and key
    // 3 would be the starting one, so the keys show which of them the board took.
    main->Init();
    board->Init();
    EXPECT_EQ(board->boardData.keys(), std::vector<std::int32_t>{1});
}

// The board's save copies only the cells it changed while the stored map is the one its last
// load or save left; whatever else replaced the stored map meanwhile gets the whole working map.
TEST_F(CoreGamePlayDataTest, EverySaveOfTheBoardLeavesTheStoredMapEqualToTheWorkingMap) {
    Build();
    main->Init();
    board->Init();
    const auto& json = Orvyn::Foundation::JsonSerializationService::Service();
    const auto expectStoredIsWorking = [&](const char* after) {
        ASSERT_TRUE(core->GetBoardData()) << after;
        EXPECT_EQ(json.Serialize(*core->GetBoardData()), json.Serialize(board->boardData)) << after;
    };
    board->SaveCellData(MakeCellPlayerData(ItemType::Source, BaseItemPlayerData{"Toolbox_1"}), 12);
    board->SaveBoardData();
    expectStoredIsWorking("the first save, from the editor board");

    board->SaveCellData(MakeCellPlayerData(ItemType::Simple, BaseItemPlayerData{"Wood_2"}), 7);
    board->SaveCellData(MakeCellPlayerData(ItemType::Simple, BaseItemPlayerData{"Wood_3"}), 3);
    board->DeleteCellData(12);
    board->SaveBoardData();
    expectStoredIsWorking("a save of changed, new and emptied cells");
    // The map keeps the order in which keys first came in: 3 from the starting board, then 12,
    // then 7. Changing 3 and emptying 12 leave them in their places.
    EXPECT_EQ(core->GetBoardData()->keys(), (std::vector<std::int32_t>{3, 12, 7}));

    // The stored map becomes cells 12 and 13 while the working map still has 3, 12 and 7. Copying
    // only the changed cell 3 would leave 13 behind and lose 7, so this save must take the whole
    // map.
    ASSERT_TRUE(core->SetCloudSyncData(kGolden));
    board->SaveCellData(MakeCellPlayerData(ItemType::Simple, BaseItemPlayerData{"Wood_1"}), 3);
    board->SaveBoardData();
    expectStoredIsWorking("a save after the cloud replaced the stored map");

    // No cell changes between this and the save, so a save that looked only at changed cells would
    // do nothing and leave key 40 in the record.
    core->SetBoardData(BoardCells{{40, std::nullopt}});
    board->SaveBoardData();
    expectStoredIsWorking("a save after the map was set");

    // RemoveCellData takes the key itself out, where DeleteCellData leaves it with a null. The
    // save therefore has to erase key 7 from the stored map, not merely copy cells over it.
    board->RemoveCellData(7);
    board->SaveBoardData();
    expectStoredIsWorking("a save after a cell was taken out");
    EXPECT_EQ(CoreFile().find(R"("7":)"), std::string::npos);
}

TEST_F(CoreGamePlayDataTest, BoardExistsWhenTheStoredMapHasAnyEntry) {
    Build();
    struct Case {
        std::optional<BoardCells> cells;
        bool exists;
    };
    // What counts is an entry, not an item: cell 5 is empty and the board still exists.
    for (const Case& c : {Case{std::nullopt, false}, Case{BoardCells{}, false},
                          Case{BoardCells{{5, std::nullopt}}, true}}) {
        core->SetBoardData(c.cells);
        EXPECT_EQ(core->IsBoardDataExist(), c.exists);
    }
}

TEST_F(CoreGamePlayDataTest, DamagedFileAtStartIsKeptAsideAndTheOthersLoad) {
    const std::string rewardRecord = R"({"sync":{},"nonSync":{}})";
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string golden = kGolden;
    // The cases range from text that is no JSON to valid JSON of the wrong shape, where levelData
    // is a string. An empty or blank file counts as damage too and is kept aside like the rest.
    for (const Case& c : {Case{"truncated", golden.substr(0, golden.size() / 2)}, Case{"emptied", ""},
                          Case{"garbled", "\x01\xff{levelData:]]"}, Case{"wrong kind", R"({"levelData":"seven"})"},
                          Case{"blank", "  \n"}}) {
        SCOPED_TRACE(c.name);
        // The old scene goes first, then the folder with the copies left by the case before, which
        // would spoil the count of one below. Both files must be written before Init reads them.
        NewProcess();
        std::filesystem::remove_all(Root());
        WriteFile("CoreGamePlayDataManager.json", c.text);
        WriteFile("Other.json", "kept text");
        PersistenceSceneTest::TextRecordManager* other = nullptr;
        Build([&] { other = Add<PersistenceSceneTest::TextRecordManager>("Other"); });
        Engine::LogCapture log;
        main->Init();

        EXPECT_EQ(core->GetSaveData(), kNewPlayerRecord);
        EXPECT_EQ(CoreFile(), kNewPlayerRecord);
        int corrupt = 0;
        for (const std::string& name : RootFiles()) {
            // rfind with position 0 tests for a prefix. The dot at its end leaves out the live
            // CoreGamePlayDataManager.json and matches only names with something added after it.
            if (name.rfind("CoreGamePlayDataManager.json.", 0) != 0) continue;
            ++corrupt;
            EXPECT_EQ(Engine::Files::ReadAllText(Root() / name).value_or(""), c.text);
        }
        EXPECT_EQ(corrupt, 1);
        EXPECT_EQ(other->text, "kept text");
        EXPECT_EQ(FileText("Other.json"), "kept text");
        EXPECT_TRUE(log.Count(Engine::LogLevel::Error) > 0);
    }
}

TEST_F(CoreGamePlayDataTest, UnreadableCloudRecordLeavesTheRecordAsItWas) {
    Build();
    ASSERT_TRUE(core->SetSaveData(kGolden));
    Engine::LogCapture log;
    // At start a damaged file gives a new record, but a damaged cloud record must change nothing:
    // the call returns false, and level 3 and its board stay.
    EXPECT_FALSE(core->SetCloudSyncData(R"({"levelData":{"levelNo":)"));
    EXPECT_EQ(core->GetSaveData(), kGolden);
    EXPECT_TRUE(log.Contains("Failed to deserialize CoreGamePlayData", Engine::LogLevel::Error));

    ASSERT_TRUE(core->SetCloudSyncData(kNewPlayerRecord));
    EXPECT_EQ(core->GetCoreGameLevelNo(), 1);
}

TEST_F(CoreGamePlayDataTest, PlayerOfTheOlderVersionKeepsBoardAndLevel) {
    Build();
    // The older form wraps text in text: an item is JSON inside the cell's data, the cell is text
    // under its key, and the whole map is text again under BoardData. Each dump() makes one such
    // layer.
    const Engine::JsonDetail::Json cells{
        {"4", Engine::JsonDetail::Json{{"itemType", 1}, {"data", R"({"itemId":"Wood_2"})"}}.dump()}};
    const Engine::JsonDetail::Json legacyRecord{
        {"Core",
         {{"levelData", Engine::JsonDetail::Json{{"levelNo", 7}, {"servedOrderIdList", {"L7_O2"}}}.dump()},
          {"BoardData", cells.dump()}}}};
    legacy->SetLegacySyncData(legacyRecord.dump());

    // Empty text means the core manager has no record of its own. At this call it takes the level
    // and board from the legacy keeper, which must hold its data by then.
    ASSERT_TRUE(core->SetSaveData(std::string()));
    EXPECT_EQ(core->GetCoreGameLevelNo(), 7);
    board->Init();
    ASSERT_TRUE(board->GetData(4));
    EXPECT_EQ(board->GetData(4)->data, R"({"itemId":"Wood_2"})");
}

TEST_F(CoreGamePlayDataTest, ShippedStartingBoardReads) {
    Engine::Assets::SetRoot(TestSourceFolders::Assets());
    Engine::Ref<StartingBoardDataSO> boards = Engine::DataAssets::Load<StartingBoardDataSO>("gameplay/starting_board");
    ASSERT_TRUE(boards);
    // The developer's blank board keeps only the generators, so it can still be played.
    ASSERT_FALSE(boards->defaultData.empty());
    for (const auto& [key, cell] : boards->defaultData) {
        ASSERT_TRUE(cell) << key;
        EXPECT_EQ(cell->itemType, ItemType::Source) << key;
    }
    ASSERT_FALSE(boards->liveBuildData.empty());
    for (const auto& [key, cell] : boards->liveBuildData) {
        ASSERT_TRUE(cell) << key;
        const std::optional<BaseItemPlayerData> item = DeserializeItemData<BaseItemPlayerData>(cell->data);
        ASSERT_TRUE(item) << key;
        EXPECT_FALSE(item->itemId.empty()) << key;
    }
    const auto generator = DeserializeItemData<SimpleSourcePlayerData>(boards->liveBuildData.at(3)->data);
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->stacksLimit, std::vector<std::int32_t>{12});

    // A new player's board is the shipped starting board.
    Build();
    // Must come before board->Init: Build has put in the one-cell test board, and Init takes its
    // cells from the boards set at that time.
    board->SetEditorBoards(*boards);
    main->Init();
    board->Init();
    const auto& json = Orvyn::Foundation::JsonSerializationService::Service();
    EXPECT_EQ(json.Serialize(board->boardData), json.Serialize(boards->liveBuildData));
}

// A part or a field that does not read takes its default and the rest of the record stays:
// the level, the board and the storage are never lost together for one bad value.
TEST_F(CoreGamePlayDataTest, OneBadValueCostsOnlyItsOwnField) {
    Build();
    // This local hides the fixture's board pointer for the rest of the test, which works through
    // core alone.
    const std::string board = R"("boardData":{"12":{"itemType":1,"data":"{}"},"13":{"itemType":2,"data":"{}"}})";
    const std::string storage = R"("storageData":{"CurrentSlotCount":7})";

    // A level written as a text of digits reads as that level.
    ASSERT_TRUE(
        core->SetSaveData(R"({"levelData":{"levelNo":"8","servedOrderIdList":["a"]},)" + board + "," + storage + "}"));
    EXPECT_EQ(core->GetCoreGameLevelNo(), 8);
    EXPECT_EQ(core->GetBoardData()->size(), 2u);
    EXPECT_EQ(core->GetStorageDataJson(), R"({"CurrentSlotCount":7})");

    // A level that is no number takes its default; the served orders, the board and the
    // storage stay.
    ASSERT_TRUE(core->SetSaveData(R"({"levelData":{"levelNo":"eight","servedOrderIdList":["a"]},)" + board + "," +
                                  storage + "}"));
    // The default level reads as 1 through the getter, so the check on servedOrderIdList is what
    // shows that levelData was kept and not dropped whole.
    EXPECT_EQ(core->GetCoreGameLevelNo(), 1);
    ASSERT_TRUE(core->GetLevelData());
    EXPECT_EQ(core->GetLevelData()->servedOrderIdList, std::vector<std::string>{"a"});
    EXPECT_EQ(core->GetBoardData()->size(), 2u);
    EXPECT_EQ(core->GetStorageDataJson(), R"({"CurrentSlotCount":7})");

    // One cell that does not read is left out; the other cells stay.
    ASSERT_TRUE(
        core->SetSaveData(R"({"levelData":{"levelNo":4,"servedOrderIdList":[]},)"
                          R"("boardData":{"12":{"itemType":"simple","data":"{}"},"13":{"itemType":2,"data":"{}"},)"
                          R"("x":{"itemType":1,"data":"{}"}}})"));
    EXPECT_EQ(core->GetCoreGameLevelNo(), 4);
    ASSERT_TRUE(core->GetBoardData());
    // Three cells go in and one stays: cell 12 has a word where itemType needs a number, and x is
    // no integer key.
    EXPECT_EQ(core->GetBoardData()->size(), 1u);
    EXPECT_TRUE(core->GetBoardData()->contains(13));

    // Welcome-back counts are held within the batch.
    ASSERT_TRUE(core->SetSaveData(R"({"welcomeBackSessionOrderData":{"totalOrder":3,"orderServed":1000000000,)"
                                  R"("activeOrderAtaTime":-2,"currentOrderId":-5}})"));
    ASSERT_TRUE(core->GetWelcomeBackSessionOrderData());
    // The upper bound is the batch's own total: 1000000000 served of 3 becomes 3. Negative values
    // rise to 0, so -2 and -5 both read as 0.
    EXPECT_EQ(core->GetWelcomeBackSessionOrderData()->orderServed, 3);
    EXPECT_EQ(core->GetWelcomeBackSessionOrderData()->activeOrderAtaTime, 0);
    EXPECT_EQ(core->GetWelcomeBackSessionOrderData()->currentOrderId, 0);
}

// At start, a record read with one value repaired is kept as a copy beside the file, once, and
// the repaired record is written over it with the other values as they were.
TEST_F(CoreGamePlayDataTest, ARepairedRecordKeepsOneCopyAndTheOtherValues) {
    WriteFile("CoreGamePlayDataManager.json", R"({"levelData":{"levelNo":"8","servedOrderIdList":[]},)"
                                              R"("boardData":{"12":{"itemType":1,"data":"{}"}},"storageData":null,)"
                                              R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    Build();
    Engine::LogCapture log;
    main->Init();
    EXPECT_EQ(core->GetCoreGameLevelNo(), 8);
    int copies = 0;
    for (const std::string& name : RootFiles()) copies += name.rfind("CoreGamePlayDataManager.json.", 0) == 0;
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(log.Contains("levelData.levelNo", Engine::LogLevel::Error));
    // The number now stands without quotes, so finding it shows that the repaired form reached the
    // file; the old text had the 8 in quotes.
    EXPECT_NE(CoreFile().find(R"("levelNo":8)"), std::string::npos);
    EXPECT_NE(CoreFile().find(R"("12")"), std::string::npos);
}
