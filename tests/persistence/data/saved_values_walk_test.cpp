// Saved files holding values out of their range, or values that do not read, met by the
// shipped game at its start: each start reaches the map (and the board where the value
// belongs to it), logs one warning naming the file and the field, keeps a copy of the file as
// it was, repairs only that value, and leaves no currency, purchase count or stock outside
// its range.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/core_level_manager.h"
#include "content/orders/long_order/long_order_manager.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "economy/packages/package_purchase_handler.h"
#include "economy/storage/game_storage_handler.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "gameflow/shell/language_selection_view.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::CoreGame::StorageSystem::GameStorageHandler;

namespace {

namespace fs = std::filesystem;

// 250 coins and 15 gems, with an experience bar far from full (so no level-up popup covers
// the board); the values given replace the coins' and the gems' text.
void SaveRewards(const std::string& coins = "250", const std::string& gems = "15") {
    // The two texts are spliced in without quotes, so they must be valid JSON values themselves:
    // "-100" lands as the number -100, and "\"5\"" would land as a string.
    WriteGameData("RewardDataManager", R"({"sync":{"Currency":{"Coin":)" + coins + R"(,"Gem":)" + gems +
                                           R"(,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
                                           R"("Experience":{"XP Level":1,"XP Point":0}}})");
}

// The board's record at level 3 with two pizzas on the board and one in the storage; the
// texts given replace the level number's, one extra cell's and the storage's.
void SaveBoard(const std::string& level = "3", const std::string& extraCell = "",
               const std::string& storage = R"({"storageData":{"storageSlotDatas":[{"itemId":"1_Pizza",)"
                                            R"("data":"{\"itemId\":\"1_Pizza\"}"}]},"CurrentSlotCount":5,)"
                                            R"("SingleSlotCostIndex":0,"IsOldItemGiven":true})") {
    // An item's data is JSON text held inside a JSON string, so its inner quotes keep their
    // backslashes; the raw literal passes them to the file unchanged.
    const std::string pizza = R"({"itemType":1,"data":"{\"itemId\":\"2_Pizza\"}"})";
    // The extra cell follows cell "1" directly, so its text must bring its own leading comma, as
    // in `,"999":{...}`; an empty text leaves exactly the two pizza cells. A level of "3" gives a
    // number, while "\"3\"" gives a string.
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":)" + level + R"(,"servedOrderIdList":[]},"boardData":{"0":)" + pizza +
                      R"(,"1":)" + pizza + extraCell + R"(},"storageData":)" + storage +
                      R"(,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
}

// A storage record with no item in it, so a slot count as odd as -4 or 1000000000 is the only
// thing wrong with the text. The count is spliced in as a bare number.
std::string Storage(const std::string& slots) {
    return R"({"storageData":{"storageSlotDatas":[]},"CurrentSlotCount":)" + slots +
           R"(,"SingleSlotCostIndex":0,"IsOldItemGiven":true})";
}

// Worked out on each call from the current data folder, so it follows whatever folder the running
// test uses.
fs::path PrefsFile() { return Engine::DataPath::Persistent() / Engine::Preferences::kFileName; }

// Rewrites one entry of the preferences file in place, as an editor of the file would.
void EditPref(const std::string& key, const std::function<void(nlohmann::json& entry)>& edit) {
    // The whole document is read and the stream closed before the same path is opened for writing
    // below. A missing or unreadable file makes the parse throw, which fails the test.
    std::ifstream in(PrefsFile());
    nlohmann::json document = nlohmann::json::parse(in);
    in.close();
    bool found = false;
    // The comma expression keeps both steps under the `if`: each entry with this key is edited,
    // and `found` is set only on a match.
    for (auto& entry : document["entries"])
        if (entry["key"] == key) edit(entry), found = true;
    // A key not yet saved gets an entry of its own holding nothing but the key; the edit has to
    // supply the rest, such as the type and the value.
    if (!found) {
        nlohmann::json entry{{"key", key}};
        edit(entry);
        document["entries"].push_back(entry);
    }
    // The temporary stream truncates the file, writes, and closes at the end of the statement, so
    // the text is complete before the next start reads it.
    std::ofstream(PrefsFile()) << document.dump(2);
}

// Rewrites the JSON list a text entry of the preferences holds.
void EditPrefList(const std::string& key, const std::function<void(nlohmann::json& list)>& edit) {
    // A failed ASSERT inside this lambda marks the test as failed but returns only from the
    // lambda; EditPref then carries on and writes the document out.
    EditPref(key, [&](nlohmann::json& entry) {
        ASSERT_TRUE(entry.contains("value")) << key << " was never saved";
        // The entry's value is a string that itself holds JSON, so it is parsed a second time here
        // and dumped back to a string after the edit.
        nlohmann::json list = nlohmann::json::parse(entry["value"].get<std::string>());
        // The edits change element 0. On an empty list, writing to that index would quietly add an
        // element instead of spoiling a saved one, so an empty list fails here.
        ASSERT_TRUE(list.is_array() && !list.empty()) << key << " holds " << list.dump();
        edit(list);
        entry["value"] = list.dump();
    });
}

// A copy is a file in the same folder whose name begins with the full file name and has ".corrupt"
// somewhere in it; the file itself matches only the first half. A folder that cannot be opened
// gives an empty list, not an exception.
std::vector<fs::path> CopiesBeside(const fs::path& file) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(file.filename().string(), 0) == 0 && name.find(".corrupt") != std::string::npos)
            copies.push_back(entry.path());
    }
    return copies;
}

// Declared ahead because the two types need each other: a case's check takes the fixture, and the
// fixture takes the case as its parameter.
class SavedValuesWalkTest;

// One row of the table. The rows are filled by position, so the order of these fields must match
// the order of the values in Cases().
struct BadValue {
    const char* name;
    // The saved file, under the data folder, and the field its warning names.
    std::string file;
    // Searched for as a part of the message, so a short name such as "storageData" also matches a
    // line about "storageData.CurrentSlotCount".
    std::string field;
    // Writes the files of the start; a case with `edit` first plays a start on them, then
    // edits what that start saved and starts again.
    std::function<void()> write;
    // Needed where the value to spoil exists only after a start has saved it, like the list of
    // deals. Null means the first start is already the one under test.
    std::function<void()> edit;
    // Set for each check that reads the board's cells, and for cases whose value matters once the
    // board is open.
    bool openBoard = false;
    // May be null; the expectations common to all cases then stand alone.
    std::function<void(SavedValuesWalkTest&)> check;
};

// The checks are lambdas outside this class, so they reach the running game through these public
// accessors. Each accessor looks its object up again on every call, so no pointer is kept across a
// restart.
class SavedValuesWalkTest : public BoardWalkTest, public ::testing::WithParamInterface<BadValue> {
public:
    Orvyn::CoreGame::GameManager* Game() const { return game; }
    GameStorageHandler* Storage() const { return game->FindOne<GameStorageHandler>(); }
    Orvyn::Persistence::RewardDataManager* Rewards() const {
        return game->FindOne<Orvyn::Persistence::RewardDataManager>();
    }
    Orvyn::CoreGame::CoreLevelManager* Levels() const { return game->FindOne<Orvyn::CoreGame::CoreLevelManager>(); }
    std::int32_t LevelCount() const { return Levels()->GetTotalLevelCountFromJson(); }
    long Currency(const char* id) const { return Rewards()->GetRewardValue(id); }
    // Items the board shows.
    std::vector<std::string> BoardItems() const {
        // Empty cells are skipped and duplicates kept, so the two 2_Pizza cells of SaveBoard give
        // a size of 2.
        std::vector<std::string> ids;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem()) ids.push_back(cell->BaseItem()->ItemId());
        return ids;
    }

    // The player leaves, the saved files are edited while no process runs, and the game starts
    // again up to the map.
    void RestartAfter(const std::function<void()>& edit) {
        // The edit must run inside the restart, not before it: the leaving game could otherwise
        // save over the edited file. A failed ASSERT below leaves only this method, not the test
        // that called it.
        Restart(Options(), edit);
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        ASSERT_TRUE(game->IsInMeta());
        Seconds(2);
    }
};

// Built once, on the first call. Building it touches no file, since the writes and edits are
// stored as functions and run only inside their own test.
const std::vector<BadValue>& Cases() {
    static const std::vector<BadValue> cases = {
        {"StorageSlotsFarAboveTheLimit", "GameData/CoreGamePlayDataManager.json", "storageData.CurrentSlotCount",
         [] { SaveRewards(), SaveBoard("3", "", Storage("1000000000")); }, nullptr, true,
         [](SavedValuesWalkTest& t) {
             // The count is checked twice, in the live storage and in the saved file, so a repair
             // made only in memory would fail: 1000000000 must come down to the maximum in both.
             EXPECT_EQ(t.Storage()->Slots().SlotCount(), t.Storage()->MaxSlotCount());
             EXPECT_EQ(ReadGameData("CoreGamePlayDataManager").value()["storageData"]["CurrentSlotCount"],
                       t.Storage()->MaxSlotCount());
         }},
        {"NegativeStorageSlots", "GameData/CoreGamePlayDataManager.json", "storageData.CurrentSlotCount",
         [] { SaveRewards(), SaveBoard("3", "", Storage("-4")); }, nullptr, true,
         [](SavedValuesWalkTest& t) { EXPECT_EQ(t.Storage()->Slots().SlotCount(), 0); }},
        {"StorageRecordOfTheWrongKind", "GameData/CoreGamePlayDataManager.json", "storageData",
         [] { SaveRewards(), SaveBoard("3", "", "[1,2,3]"); }, nullptr, true,
         [](SavedValuesWalkTest& t) {
             // Here the whole storage record is a list, so no count can be saved from it. The
             // check asks only for a usable storage, without fixing how many slots it starts with.
             EXPECT_GE(t.Storage()->Slots().SlotCount(), 1);
             EXPECT_EQ(t.BoardItems().size(), 2u) << "the board beside the storage stays";
         }},
        {"NegativeCoins", "GameData/RewardDataManager.json", "Coin", [] { SaveRewards("-100"), SaveBoard(); }, nullptr,
         false,
         [](SavedValuesWalkTest& t) {
             // -100 is raised to 0, the low end of the range, while the 15 gems in the same record
             // must come through untouched.
             EXPECT_EQ(t.Currency("Coin"), 0);
             EXPECT_EQ(t.Currency("Gem"), 15);
         }},
        {"GemsBeyondTheirRange", "GameData/RewardDataManager.json", "Gem",
         [] {
             // 1000000000000 does not fit a signed 32-bit integer, so a plain narrowing conversion
             // would give some unrelated number.
             SaveRewards("250", "1000000000000");
             SaveBoard();
         },
         nullptr, false,
         [](SavedValuesWalkTest& t) {
             // 2147483647 is the largest signed 32-bit value. Too many gems end at the top of the
             // range, where too few coins end at 0.
             EXPECT_EQ(t.Currency("Gem"), 2147483647) << "the gems are held at the most a balance holds, not lost";
             EXPECT_EQ(t.Currency("Coin"), 250);
         }},
        {"LevelBelowTheFirst", "GameData/CoreGamePlayDataManager.json", "levelData.levelNo",
         [] { SaveRewards(), SaveBoard("-1"); }, nullptr, false,
         [](SavedValuesWalkTest& t) {
             // Levels count from 1, so -1 becomes 1 in the running game and, by the next line, in
             // the saved record too.
             EXPECT_EQ(t.Levels()->GetCurrentLevelNo(), 1);
             EXPECT_EQ(ReadGameData("CoreGamePlayDataManager").value()["levelData"]["levelNo"], 1);
         }},
        {"LevelFarPastTheContent", "GameData/CoreGamePlayDataManager.json", "levelData.levelNo",
         [] { SaveRewards(), SaveBoard("1000000000"); }, nullptr, false,
         [](SavedValuesWalkTest& t) {
             // With a count of 0 the next line would accept level 1, a plain reset, so content
             // must be present for it to mean anything.
             EXPECT_GE(t.LevelCount(), 1);
             // The level is held one past the last: with 40 levels, 1000000000 would become 41,
             // not 40 and not 1.
             EXPECT_EQ(t.Levels()->GetCurrentLevelNo(), t.LevelCount() + 1);
             // Both pizza cells are still in the record, so pulling the level back did not clear
             // the board.
             EXPECT_EQ(ReadGameData("CoreGamePlayDataManager").value()["boardData"].size(), 2u);
         }},
        {"LevelWrittenAsText", "GameData/CoreGamePlayDataManager.json", "levelNo",
         [] { SaveRewards(), SaveBoard("\"3\""); }, nullptr, true,
         [](SavedValuesWalkTest& t) {
             // The text "3" is read as the number it spells. A reset to level 1 would also be a
             // valid level, but would lose the player's progress.
             EXPECT_EQ(t.Levels()->GetCurrentLevelNo(), 3);
             EXPECT_EQ(t.BoardItems().size(), 2u) << "the board stays";
             EXPECT_EQ(t.Storage()->Slots().OccupiedCount(), 1) << "the storage stays";
         }},
        {"BoardCellPastTheGrid", "GameData/CoreGamePlayDataManager.json", "boardData.999",
         [] { SaveRewards(), SaveBoard("3", R"(,"999":{"itemType":1,"data":"{\"itemId\":\"3_Pizza\"}"})"); }, nullptr,
         true,
         [](SavedValuesWalkTest& t) {
             // Exactly one: the item is neither lost with its bad cell nor placed twice. Which
             // cell receives it is left open.
             const std::vector<std::string> shown = t.BoardItems();
             EXPECT_EQ(std::count(shown.begin(), shown.end(), "3_Pizza"), 1) << "the item is shown on the board";
             // The key must leave the file as well, or the next start would meet the same bad cell
             // again.
             EXPECT_FALSE(ReadGameData("CoreGamePlayDataManager").value()["boardData"].contains("999"));
         }},
        {"BoardCellBelowTheGrid", "GameData/CoreGamePlayDataManager.json", "boardData.-1",
         [] { SaveRewards(), SaveBoard("3", R"(,"-1":{"itemType":1,"data":"{\"itemId\":\"3_Pizza\"}"})"); }, nullptr,
         true,
         [](SavedValuesWalkTest& t) {
             // The same rule at the other end of the range, where a check against the upper bound
             // alone would let the cell through.
             const std::vector<std::string> shown = t.BoardItems();
             EXPECT_EQ(std::count(shown.begin(), shown.end(), "3_Pizza"), 1) << "the item is shown on the board";
             EXPECT_FALSE(ReadGameData("CoreGamePlayDataManager").value()["boardData"].contains("-1"));
         }},
        {"WelcomeBackCountsPastTheBatch", "GameData/CoreGamePlayDataManager.json",
         "welcomeBackDayOrderData.orderServed",
         [] {
             // The record has to exist before it can be read back and extended below.
             SaveRewards(), SaveBoard();
             const std::string record = ReadGameData("CoreGamePlayDataManager").value().dump();
             nlohmann::json edited = nlohmann::json::parse(record);
             // Replaces the null that SaveBoard wrote with a batch of 3 orders that claims
             // 1000000000 of them served.
             edited["welcomeBackDayOrderData"] = {{"isActive", false},
                                                  {"totalOrder", 3},
                                                  {"orderServed", 1000000000},
                                                  {"activeOrders", nlohmann::json::array()}};
             WriteGameData("CoreGamePlayDataManager", edited.dump());
         },
         nullptr, false,
         [](SavedValuesWalkTest&) {
             const auto batch = ReadGameData("CoreGamePlayDataManager").value()["welcomeBackDayOrderData"];
             // Stops here if the batch was dropped, since reading its counts from a null would
             // throw.
             ASSERT_TRUE(batch.is_object());
             // Compares the two saved counts with each other, so the check holds for whatever
             // total the start leaves.
             EXPECT_LE(batch["orderServed"].get<long>(), batch["totalOrder"].get<long>());
         }},
        {"AnOutOfRangePreference", "PlayerPrefs.json", "EnergySystemSessionStartTime",
         [] { SaveRewards(), SaveBoard(); },
         [] {
             EditPref("EnergySystemSessionStartTime", [](nlohmann::json& entry) {
                 // Type and value are set together so the entry reads as an integer, but one of
                 // -2^62, far below what 32 bits hold.
                 entry["type"] = "int";
                 entry["value"] = -4611686018427387904LL;
             });
         },
         false,
         [](SavedValuesWalkTest&) {
             // Repairing one preference must not reset the others, and a lost language choice
             // would show that.
             EXPECT_TRUE(Orvyn::CoreGame::LanguageSelectionView::IsSelected()) << "the language stays chosen";
             // GetInt returns the -1 given here when the key is missing, so any other result means
             // the start has written the preference anew.
             EXPECT_NE(Engine::PlayerPrefs::GetInt("EnergySystemSessionStartTime", -1), -1)
                 << "the refill anchor starts again";
         }},
        {"DealStockAboveItsBound", "PlayerPrefs.json", "DailyDeals", [] { SaveRewards(), SaveBoard(); },
         [] { EditPrefList("DailyDeals", [](nlohmann::json& deals) { deals[0]["remainStock"] = 1000000000; }); }, false,
         [](SavedValuesWalkTest& t) {
             auto* deals = t.Game()->FindOne<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>();
             ASSERT_NE(deals, nullptr);
             // An empty list would let the loop below pass without checking anything.
             ASSERT_FALSE(deals->dealPlayerDatas.empty());
             // The two lists run in parallel: entry i of the player's data is bounded by the stock
             // of deal i, so the bound can differ from deal to deal.
             for (std::size_t i = 0; i < deals->dealPlayerDatas.size(); ++i) {
                 EXPECT_GE(deals->dealPlayerDatas[i].remainStock, 0);
                 EXPECT_LE(deals->dealPlayerDatas[i].remainStock, deals->currentDealsInfo[i].stock);
             }
         }},
        {"NegativePackageCount", "PlayerPrefs.json", "PackagePurchaseData", [] { SaveRewards(), SaveBoard(); },
         [] { EditPrefList("PackagePurchaseData", [](nlohmann::json& counts) { counts[0]["purchaseCount"] = -100; }); },
         false,
         [](SavedValuesWalkTest& t) {
             auto* packages = t.Game()->FindOne<Orvyn::CoreGame::Economy::PackagePurchaseHandler>();
             ASSERT_NE(packages, nullptr);
             // The edit put -100 in the first record, but every record is checked; the item id in
             // the message tells which one failed.
             for (const auto& record : packages->PlayerDatas()) EXPECT_GE(record.purchaseCount, 0) << record.itemId;
         }},
        {"LongOrderIndexPastTheChain", "GameData/LongOrderManager.json", "currentOrderIndex",
         [] {
             SaveRewards(), SaveBoard();
             WriteGameData("LongOrderManager",
                           R"({"isRequestAccepted":true,"servedOrderIndex":-1,"currentOrderIndex":1000000000})");
         },
         nullptr, false,
         [](SavedValuesWalkTest&) {
             // Any index below 1000 passes, so the test does not depend on the chain's exact
             // length or on which index the repair picks.
             EXPECT_LT(ReadGameData("LongOrderManager").value()["currentOrderIndex"].get<long>(), 1000);
         }},
        {"MultiplierNoButtonShows", "GameData/SourceEnergyMultiplierDataManager.json", "selectedMultiplierType",
         [] {
             SaveRewards(), SaveBoard();
             // The record is named through the manager's own constant, so the file written here is
             // the one it loads.
             WriteGameData(Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::DataId,
                           R"({"selectedMultiplierType":1000,"isIntroShown":true})");
         },
         nullptr, true,
         [](SavedValuesWalkTest&) {
             // Read after the board has been opened; the type 1000 must have become 1 in the saved
             // file.
             EXPECT_EQ(ReadGameData(Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::DataId)
                           .value()["selectedMultiplierType"],
                       1);
         }},
        {"EmptyAnalyticsRecord", "GameData/Analytics/CoreGameAnalyticsData.json", "CoreGameAnalyticsData",
         [] {
             SaveRewards(), SaveBoard();
             // The "x" only serves to obtain the folder's path. An output stream does not create
             // missing folders, so without this step the write below would fail silently.
             fs::create_directories(GameDataFile("Analytics/x").parent_path());
             // Writing nothing still creates the file, which makes this an empty record and not a
             // missing one.
             std::ofstream(GameDataFile("Analytics/CoreGameAnalyticsData")) << "";
         },
         nullptr, false, nullptr},
        {"AnalyticsRecordOfTheWrongKind", "GameData/Analytics/CoreGameAnalyticsData.json", "CoreGameAnalyticsData",
         [] {
             SaveRewards(), SaveBoard();
             fs::create_directories(GameDataFile("Analytics/x").parent_path());
             // Well-formed JSON, so a parse alone succeeds; only the kind of the top value, a list
             // in place of an object, is wrong.
             std::ofstream(GameDataFile("Analytics/CoreGameAnalyticsData")) << "[1,2,3]";
         },
         nullptr, false, nullptr},
        {"AnalyticsRecordOf50MB", "GameData/Analytics/CoreGameAnalyticsData.json", "CoreGameAnalyticsData",
         [] {
             SaveRewards(), SaveBoard();
             fs::create_directories(GameDataFile("Analytics/x").parent_path());
             // One string of 52428800 characters inside an otherwise well-formed object, so size
             // is what sets this record apart. Field and file stem are the same word here, so one
             // line naming the record satisfies both searches.
             std::ofstream(GameDataFile("Analytics/CoreGameAnalyticsData"))
                 << R"({"pad":")" << std::string(50u * 1024u * 1024u, 'x') << R"("})";
         },
         nullptr, false, nullptr},
    };
    return cases;
}

// Runs one row of the table: write the files, start (or start, edit and start again), open the
// board if asked, then count warnings and copies before the row's own check. The log and the clock
// cover only the start that meets the bad value.
TEST_P(SavedValuesWalkTest, TheStartRepairsOnlyTheBadValueAndKeepsACopy) {
    const BadValue& bad = GetParam();
    bad.write();
    Engine::LogCapture log;
    std::chrono::steady_clock::time_point started;
    if (bad.edit) {
        BootToTheMap();
        // Lines from the first, sound start are dropped so that they cannot count towards the one
        // expected warning.
        log.Clear();
        // Taken after the first start, so the time limit below measures the restart alone.
        started = std::chrono::steady_clock::now();
        RestartAfter(bad.edit);
    } else {
        started = std::chrono::steady_clock::now();
        BootToTheMap();
    }
    // Comes before the log is counted, so a warning raised only when the board opens is included,
    // and so is a repeat of an earlier one.
    if (bad.openBoard) OpenTheBoard();
    // The board opens at once, whatever count of slots the record claims.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));

    const std::string fileName = fs::path(bad.file).filename().string();
    // Messages are matched by the name without its extension, "PlayerPrefs" for
    // "PlayerPrefs.json", so either form in a message counts.
    const std::string stem = fs::path(bad.file).stem().string();
    long naming = 0;
    for (const auto& entry : log.Entries())
        if (entry.level != Engine::LogLevel::Info && entry.message.find(bad.field) != std::string::npos &&
            entry.message.find(stem) != std::string::npos)
            ++naming;
    // Zero would mean a silent repair and two a repeated report; both fail.
    EXPECT_EQ(naming, 1) << "one warning names " << bad.file << " and " << bad.field;
    // In a case with an edit, a copy made by the first start would count here too, so that start
    // must not make one.
    EXPECT_EQ(CopiesBeside(Engine::DataPath::Persistent() / bad.file).size(), 1u)
        << "one copy of " << fileName << " is kept";

    // Nothing the player can buy or spend ends outside its range.
    EXPECT_GE(Currency("Coin"), 0);
    EXPECT_GE(Currency("Gem"), 0);
    EXPECT_TRUE(Orvyn::CoreGame::LanguageSelectionView::IsSelected());
    // Runs last, so the common expectations are reported even when the row's check stops at a
    // failed ASSERT.
    if (bad.check) bad.check(*this);
}

// On a full board the item of a cell the grid does not have goes on the gift stack.
TEST_F(SavedValuesWalkTest, OnAFullBoardAnOffGridItemGoesOnTheGiftStack) {
    // This test shares the fixture but has no table row behind it, so it must not call GetParam().
    SaveRewards(), SaveBoard();
    BootToTheMap();
    OpenTheBoard();
    // The first start is used to learn the real cell ids, so the board is full whatever shape the
    // grid has.
    std::vector<std::int32_t> gridIds;
    for (const auto& row : Board()->allCellList)
        for (const auto& cell : row.cellList) gridIds.push_back(cell->CellId());
    ASSERT_FALSE(gridIds.empty());
    Engine::LogCapture log;
    RestartAfter([&] {
        nlohmann::json record = ReadGameData("CoreGamePlayDataManager").value();
        // Empties the record's board first, so that what follows is exactly one item per grid cell
        // and the stray one.
        record["boardData"] = nlohmann::json::object();
        // The item text needs no backslashes here, unlike in SaveBoard, because dump() escapes the
        // inner quotes when the record is written.
        for (const std::int32_t id : gridIds)
            record["boardData"][std::to_string(id)] = {{"itemType", 1}, {"data", R"({"itemId":"1_Pizza"})"}};
        // A different item from the one filling the grid, so it can be told apart when it turns up
        // elsewhere.
        record["boardData"]["999"] = {{"itemType", 1}, {"data", R"({"itemId":"3_Pizza"})"}};
        WriteGameData("CoreGamePlayDataManager", record.dump());
        // Done as the last step of the edit, so lines logged while the earlier run was closing are
        // dropped as well.
        log.Clear();
    });
    OpenTheBoard();
    auto* gifts = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    // With no free cell left, the item must be in the gift data exactly once.
    EXPECT_EQ(gifts->GetItemCount("3_Pizza"), 1) << "the item waits on the gift stack";
    EXPECT_TRUE(log.Contains("'boardData.999' that is no cell of the board; its item 3_Pizza is put on the gift stack",
                             Engine::LogLevel::Error));
    // The stray cell is gone from the file, so a later start cannot hand out the same item a
    // second time.
    EXPECT_FALSE(ReadGameData("CoreGamePlayDataManager").value()["boardData"].contains("999"));
    EXPECT_EQ(CopiesBeside(GameDataFile("CoreGamePlayDataManager")).size(), 1u);
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores, or GoogleTest refuses them.
INSTANTIATE_TEST_SUITE_P(BadSavedValues, SavedValuesWalkTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

}  // namespace
