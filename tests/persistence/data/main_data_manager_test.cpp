#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/save_writer.h"
#include "engine/time/clock.h"
#include "data_manager_test_support.h"

using namespace DataTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Orvyn::Persistence::MainDataManager;
using Orvyn::Persistence::PlayerGameDataManager;

namespace {

// Has nothing to upload.
class SilentCloudManager : public CoinsDataManager {
public:
    std::string GetCloudSyncData() override { return ""; }
};

class MainDataManagerTest : public DataFixture {
protected:
    MainDataManager* main = nullptr;
    CoinsDataManager* coins = nullptr;
    CoinsDataManager* gems = nullptr;
    LocalTextManager* local = nullptr;
    PlayerGameDataManager* keeper = nullptr;

    // The usual main scene: two contract managers, a local-only one, the legacy keeper.
    void BuildMain(bool withKeeper = true) {
        BuildScene([&] {
            coins = Add<CoinsDataManager>("Coins");
            gems = Add<CoinsDataManager>("Gems");
            local = Add<LocalTextManager>("Local");
            if (withKeeper) keeper = Add<PlayerGameDataManager>();
            main = Add<MainDataManager>();
        });
    }

    static void SetLegacy(const std::string& sync, const std::string& notSync) {
        if (!sync.empty()) PlayerPrefs::SetString(MainDataManager::SyncDataKey, sync);
        if (!notSync.empty()) PlayerPrefs::SetString(MainDataManager::NotSyncDataKey, notSync);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    static bool LegacyKeysPresent() {
        return PlayerPrefs::HasKey(MainDataManager::SyncDataKey) || PlayerPrefs::HasKey(MainDataManager::NotSyncDataKey);
    }
};

TEST_F(MainDataManagerTest, FreshInstallWritesEveryManagersDefaults) {
    BuildMain();
    ASSERT_EQ(main->managerDict().size(), 3u);
    ASSERT_EQ(main->cloudSyncManagerDict().size(), 2u);
    main->Init();
    EXPECT_EQ(coins->loads, std::vector<std::string>{""});
    EXPECT_EQ(coins->defaultsApplied, 1);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":100})");
    EXPECT_EQ(FileText("Gems.json"), R"({"bonus":0,"coins":100})");
    EXPECT_EQ(FileText("Local.json"), "default");
    // The legacy keeper is no registered manager and writes nothing without legacy data.
    EXPECT_FALSE(std::filesystem::exists(Root() / "Legacy"));
}

TEST_F(MainDataManagerTest, LoadsEachFileAndWritesItBack) {
    WriteFile("Coins.json", R"({"coins":7,"bonus":2})");
    WriteFile("Local.json", "my text");
    BuildMain();
    main->Init();
    EXPECT_EQ(coins->coins, 7);
    EXPECT_EQ(coins->bonus, 2);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":2,"coins":7})");  // the current format
    EXPECT_EQ(local->text, "my text");
    EXPECT_EQ(gems->defaultsApplied, 1);
}

TEST_F(MainDataManagerTest, FirstManagerOfAnIdWinsAndEmptyIdsAreIgnored) {
    CoinsDataManager *first = nullptr, *second = nullptr, *unnamed = nullptr;
    BuildScene([&] {
        first = Add<CoinsDataManager>("Coins");
        second = Add<CoinsDataManager>("Coins");
        unnamed = Add<CoinsDataManager>("");
        main = Add<MainDataManager>();
    });
    WriteFile("Coins.json", R"({"coins":5})");
    main->Init();
    ASSERT_EQ(main->managerDict().size(), 1u);
    EXPECT_EQ(first->coins, 5);
    EXPECT_TRUE(second->loads.empty());
    EXPECT_TRUE(unnamed->loads.empty());
    first->coins = 9;
    second->coins = 11;
    const auto upload = main->GetLatestCloudSyncData();
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload.at("Coins"), R"({"coins":9})");
}

// A damaged file must not be replaced by defaults: it is kept aside, the manager starts from
// its defaults, and every other manager loads as usual.
TEST_F(MainDataManagerTest, DamagedFileIsKeptAsideAndOnlyThatManagerStartsFromDefaults) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"truncated", R"({"coins":12,"bon)"},
        {"emptied", ""},
        {"blanked", "  \n"},
        {"garbled", std::string("\x7f\x45\x4c\x46\x00\xff garbage", 14)},
        {"wrong shape", R"(["coins",12])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.reset();
        temp.emplace();
        NewProcess();
        std::filesystem::remove_all(Root());
        Engine::ScopedClock clock(Engine::DateTime(2025, 6, 1, 8, 30, 0, Engine::DateTimeKind::Utc));
        WriteFile("Coins.json", c.text);
        WriteFile("Gems.json", R"({"coins":33,"bonus":1})");
        BuildMain();
        LogCapture log;
        main->Init();

        EXPECT_EQ(coins->coins, CoinsDataManager::DefaultCoins);
        EXPECT_EQ(gems->coins, 33);
        const std::string aside = "Coins.json.20250601-083000.corrupt";
        EXPECT_EQ(FileText(aside), c.text);  // the evidence, byte for byte
        EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":100})");
        EXPECT_EQ(FileText("Gems.json"), R"({"bonus":1,"coins":33})");
        EXPECT_TRUE(log.Contains("The save file of Coins could not be read; kept as " + aside, LogLevel::Error));
    }
}

TEST_F(MainDataManagerTest, SavingSwitchIsMirroredAndFlushesParkedRecords) {
    BuildMain();
    main->Init();
    main->SetCanDataSave(false);
    EXPECT_FALSE(main->canDataSave);
    EXPECT_FALSE(GameDataStorage::CanDataSave());
    coins->coins = 1;
    EXPECT_FALSE(coins->SaveData());
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":100})");
    main->SetCanDataSave(true);
    EXPECT_TRUE(main->canDataSave);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":1})");
}

// ---- Legacy import --------------------------------------------------------------------------

TEST_F(MainDataManagerTest, LegacyImportFillsManagersSavesThemAndDeletesTheKeys) {
    SetLegacy(R"({"Coins":"{\"legacy\":40}","Gone":"{}","Local":"x"})", R"({"Coins":"{\"bonus\":3}","Gems":"{\"bonus\":8}"})");
    BuildMain();
    LogCapture log;
    main->Init();
    EXPECT_EQ(coins->coins, 40);
    EXPECT_EQ(coins->bonus, 3);
    EXPECT_EQ(gems->coins, 100);
    EXPECT_EQ(gems->bonus, 8);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":3,"coins":40})");
    EXPECT_EQ(FileText("Gems.json"), R"({"bonus":8,"coins":100})");
    EXPECT_EQ(local->text, "default");  // no legacy import for it
    EXPECT_TRUE(log.Contains(MainDataManager::ManagerNotFoundMessage("Gone"), LogLevel::Error));
    EXPECT_TRUE(log.Contains(MainDataManager::NoLegacySupportMessage("Local"), LogLevel::Error));
    EXPECT_EQ(MainDataManager::ManagerNotFoundMessage("Gone"), "Failed to migrate Gone: data manager not found.");
    EXPECT_FALSE(LegacyKeysPresent());
    EXPECT_FALSE(PlayerPrefs::HasKey(MainDataManager::LegacyImportDoneKey));
    // The deletion reached the preference file.
    NewProcess();
    EXPECT_FALSE(LegacyKeysPresent());
}

TEST_F(MainDataManagerTest, UnreadableLegacyTextImportsAndDeletesNothing) {
    SetLegacy(R"({"Coins":"{\"legacy\":40}"})", "[1,2]");
    BuildMain();
    LogCapture log;
    main->Init();
    EXPECT_TRUE(log.Contains("Failed to migrate PlayerNotSyncData: ", LogLevel::Error));
    EXPECT_EQ(coins->coins, 100);
    EXPECT_TRUE(PlayerPrefs::HasKey(MainDataManager::SyncDataKey));
    EXPECT_TRUE(PlayerPrefs::HasKey(MainDataManager::NotSyncDataKey));
}

// A manager that already has a file holds newer progress than any legacy record.
TEST_F(MainDataManagerTest, LegacyImportNeverOverwritesAnExistingFile) {
    WriteFile("Coins.json", R"({"coins":900,"bonus":0})");
    SetLegacy(R"({"Coins":"{\"legacy\":40}","Gems":"{\"legacy\":41}"})", "");
    BuildMain();
    main->Init();
    EXPECT_EQ(coins->coins, 900);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":900})");
    EXPECT_EQ(gems->coins, 41);
    EXPECT_FALSE(LegacyKeysPresent());
}

// One manager's save fails during the import: the others are done for good, the failed one
// keeps what it imported and is imported again at the next start, and nobody's later
// progress is overwritten by the old record.
TEST_F(MainDataManagerTest, PartlyFailedLegacyImportResumesWithoutReapplying) {
    SetLegacy(R"({"Coins":"{\"legacy\":40}","Gems":"{\"legacy\":41}"})", "");
    // A folder where the Gems file should be: every write of it fails.
    std::filesystem::create_directories(Root() / "Gems.json");
    BuildMain();
    main->Init();
    EXPECT_EQ(coins->coins, 40);
    EXPECT_EQ(gems->coins, 41);  // held in memory, not reset to defaults
    EXPECT_EQ(gems->defaultsApplied, 0);
    EXPECT_TRUE(LegacyKeysPresent());
    EXPECT_EQ(PlayerPrefs::GetString(MainDataManager::LegacyImportDoneKey), R"(["Coins"])");

    // The player goes on playing; the next start no longer has the obstacle.
    coins->coins = 55;
    ASSERT_TRUE(coins->SaveData());
    NewProcess();
    std::filesystem::remove_all(Root() / "Gems.json");
    BuildMain();
    main->Init();
    EXPECT_EQ(coins->coins, 55);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":55})");
    EXPECT_EQ(gems->coins, 41);
    EXPECT_EQ(FileText("Gems.json"), R"({"bonus":0,"coins":41})");
    EXPECT_FALSE(LegacyKeysPresent());
    EXPECT_FALSE(PlayerPrefs::HasKey(MainDataManager::LegacyImportDoneKey));
}

// A manager whose file was lost after its import (moved aside as damaged, say) is not given
// the old legacy record again while the keys are still kept for another manager.
TEST_F(MainDataManagerTest, ImportedManagerIsNotImportedAgainAfterLosingItsFile) {
    SetLegacy(R"({"Coins":"{\"legacy\":40}","GamePlayDataManager":"{}"})", "");
    BuildMain(false);  // no legacy keeper: the import stays unfinished
    LogCapture log;
    main->Init();
    EXPECT_TRUE(log.Contains(MainDataManager::GamePlayOwnerMissingMessage, LogLevel::Error));
    EXPECT_TRUE(LegacyKeysPresent());

    NewProcess();
    std::filesystem::remove(Root() / "Coins.json");
    BuildMain(false);
    main->Init();
    EXPECT_EQ(coins->coins, CoinsDataManager::DefaultCoins);
}

TEST_F(MainDataManagerTest, ImportWhileSavingIsOffIsRetriedAtTheNextStart) {
    SetLegacy(R"({"Coins":"{\"legacy\":40}"})", "");
    BuildMain();
    main->SetCanDataSave(false);
    main->Init();
    EXPECT_EQ(coins->coins, 40);
    EXPECT_FALSE(std::filesystem::exists(Root() / "Coins.json"));
    EXPECT_TRUE(LegacyKeysPresent());

    NewProcess();  // the parked record is lost with the process
    BuildMain();
    main->Init();
    EXPECT_EQ(coins->coins, 40);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":0,"coins":40})");
    EXPECT_FALSE(LegacyKeysPresent());
}

// ---- Cloud ----------------------------------------------------------------------------------

TEST_F(MainDataManagerTest, UploadSetHoldsNonEmptyCloudTextsInRegistryOrder) {
    BuildScene([&] {
        gems = Add<CoinsDataManager>("Gems");
        Add<SilentCloudManager>("Silent");
        coins = Add<CoinsDataManager>("Coins");
        Add<LocalTextManager>("Local");
        main = Add<MainDataManager>();
    });
    main->Init();
    const auto upload = main->GetLatestCloudSyncData();
    std::vector<std::string> ids;
    for (const auto& [id, text] : upload) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Gems", "Coins"}));
}

TEST_F(MainDataManagerTest, CloudCopyReachesManagersAndOnlyRegisteredFiles) {
    BuildScene([&] {
        coins = Add<CoinsDataManager>("Coins");
        gems = Add<CoinsDataManager>("Gems");
        local = Add<LocalTextManager>("Local");
        Add<LocalTextManager>("VersionDataManager");
        Add<ScriptedVersionHandler>();
        main = Add<MainDataManager>();
    });
    main->Init();
    coins->bonus = 4;
    ASSERT_TRUE(coins->SaveData());

    LogCapture log;
    const Engine::OrderedMap<std::string, std::string> cloud{
        {"Coins", R"({"coins":70})"},
        {"Gems", "{broken"},
        {"Local", "from cloud"},
        {"../Stray", "x"},
        {"Unknown", "y"},
    };
    main->SetCloudData(cloud);
    EXPECT_EQ(FileText("Coins.json"), R"({"bonus":4,"coins":70})");  // local part kept
    EXPECT_EQ(FileText("Gems.json"), R"({"bonus":0,"coins":100})");  // unreadable: untouched
    EXPECT_TRUE(log.Contains("The cloud record of Gems could not be read", LogLevel::Error));
    EXPECT_EQ(FileText("Local.json"), "from cloud");
    EXPECT_FALSE(std::filesystem::exists(Root() / ".._Stray.json"));
    EXPECT_TRUE(log.Contains(R"(The cloud record "../Stray" belongs to no registered data manager and is no safe file name)",
                             LogLevel::Warning));
    // A record of a manager this build lacks is kept for the build that has it.
    EXPECT_EQ(FileText("Unknown.json"), "y");
    // No version record in the copy: the version record goes back to its default.
    EXPECT_EQ(FileText("VersionDataManager.json"), R"({"lastBuildVersion":0})");
    EXPECT_EQ(cloud.size(), 5u);  // the caller's map is not changed
}

TEST_F(MainDataManagerTest, CloudRecordsOfNoManagerAreStoredOnlyUnderPlainFileNames) {
    for (const char* id : {"FutureEventDataManager", "Event_2-b.v3", "9Lives"})
        EXPECT_TRUE(MainDataManager::IsStorableCloudId(id)) << id;
    for (const std::string& id : std::vector<std::string>{"", ".hidden", "..", "a/b", "a\\b", "C:evil", "sp ace", "-dash", std::string(65, 'x'),
                                 std::string("nul\0x", 5), "caf\xc3\xa9"})
        EXPECT_FALSE(MainDataManager::IsStorableCloudId(id)) << id;
}

// A file the manager reads but whose values it cannot all keep is copied aside, with one log
// line, before the repaired record is written over it; a file read whole is not.
TEST_F(MainDataManagerTest, LossyLoadKeepsACopyOfTheOriginalBeforeWritingBack) {
    struct Case {
        const char* text;
        bool lossy;
    };
    for (const Case& c : {Case{R"({"coins":7,"bonus":2})", false}, Case{R"({"coins":7,"bonus":2,"gift":3})", true},
                          Case{R"({"coins":7,"bonus":2,"items":[]})", true}}) {
        SCOPED_TRACE(c.text);
        NewProcess();
        Engine::SceneManager::ClearRegistry();
        for (const auto& file : Engine::Files::ListFiles(Root(), "*")) std::filesystem::remove(file);
        WriteFile("Coins.json", c.text);
        WriteFile("Local.json", "plain text, not JSON");
        BuildMain();
        LogCapture log;
        main->Init();
        EXPECT_EQ(coins->coins, 7);
        EXPECT_EQ(FileText("Coins.json"), R"({"bonus":2,"coins":7})");
        EXPECT_EQ(FileText("Local.json"), "plain text, not JSON");
        std::vector<std::string> kept;
        for (const std::string& name : RootFiles())
            if (name.find(".corrupt") != std::string::npos) kept.push_back(name);
        EXPECT_EQ(log.Contains("The save file of Coins held values that did not fit", LogLevel::Error), c.lossy);
        ASSERT_EQ(kept.size(), c.lossy ? 1u : 0u);
        if (c.lossy) {
            EXPECT_EQ(kept[0].rfind("Coins.json.", 0), 0u) << kept[0];
            EXPECT_EQ(FileText(kept[0]), c.text);
        }
    }
}

TEST_F(MainDataManagerTest, LegacyCloudLayoutIsConvertedBeforeItIsApplied) {
    CoreRecordManager* core = nullptr;
    CoinsDataManager* reward = nullptr;
    BuildScene([&] {
        core = Add<CoreRecordManager>("CoreGamePlayDataManager");
        reward = Add<CoinsDataManager>("RewardDataManager");
        keeper = Add<PlayerGameDataManager>();
        main = Add<MainDataManager>();
    });
    main->Init();
    const std::string legacyBoards =
        R"({"Core":{"levelData":"{\"levelNo\":6}","BoardData":"","storageData":""},)"
        R"("MineBoardEvent":{"BoardData":"{\"r1\":\"{\\\"itemType\\\":1,\\\"data\\\":\\\"d\\\"}\"}"}})";
    main->SetCloudData({{"GamePlayDataManager", legacyBoards}, {"RewardDataManager", R"({"legacy":12})"}});

    EXPECT_EQ(FileText("CoreGamePlayDataManager.json"),
              R"({"levelData":{"levelNo":6,"servedOrderIdList":[]},"boardData":null,"storageData":null,)"
              R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    EXPECT_EQ(reward->coins, 12);
    EXPECT_EQ(FileText("RewardDataManager.json"), R"({"bonus":0,"coins":12})");
    EXPECT_FALSE(std::filesystem::exists(Root() / "GamePlayDataManager.json"));
    // The merge board is in its own file now; the dig board waits for its owner.
    EXPECT_FALSE(keeper->HasLegacyGameData(PlayerGameDataManager::CoreGameId));
    EXPECT_TRUE(keeper->HasLegacyGameData(PlayerGameDataManager::MineBoardGameId));
}

// ---- Legacy boards across sessions -----------------------------------------------------------

TEST_F(MainDataManagerTest, LegacyBoardsWaitInTheirOwnFileUntilTheirOwnersTakeThem) {
    CoreRecordManager* core = nullptr;
    const std::string legacyBoards =
        R"({"Core":{"levelData":"{\"levelNo\":4,\"servedOrderIdList\":[\"L4_O1\"]}"},)"
        R"("MultiStageBoardEvent":{"BoardData":"{\"-1\":\"2\",\"0\":\"{\\\"itemType\\\":9,\\\"data\\\":\\\"\\\"}\"}"}})";
    SetLegacy(nlohmann::json{{"GamePlayDataManager", legacyBoards}}.dump(), "");
    auto build = [&] {
        BuildScene([&] {
            core = Add<CoreRecordManager>("CoreGamePlayDataManager");
            keeper = Add<PlayerGameDataManager>();
            main = Add<MainDataManager>();
        });
    };
    build();
    main->Init();
    EXPECT_EQ(core->record.rfind(R"({"levelData":{"levelNo":4,"servedOrderIdList":["L4_O1"]})", 0), 0u);
    EXPECT_FALSE(LegacyKeysPresent());
    EXPECT_FALSE(keeper->HasLegacyGameData(PlayerGameDataManager::CoreGameId));

    // Sessions later the multi-stage board opens for the first time.
    NewProcess();
    build();
    main->Init();
    Orvyn::Persistence::MultiStageBoardGamePlayData board;
    ASSERT_TRUE(keeper->TryGetMultiStageBoardGamePlayData(board));
    EXPECT_EQ(board.stageIndex, 2);
    ASSERT_EQ(board.boardData.size(), 1u);
    EXPECT_EQ(board.boardData.at(0)->itemType, Orvyn::Persistence::ItemType::Box);
    // The owner has stored it: the kept part goes, for good.
    EXPECT_TRUE(keeper->MarkLegacyGameDataTaken(PlayerGameDataManager::MultiStageBoardGameId));
    NewProcess();
    build();
    main->Init();
    EXPECT_FALSE(keeper->TryGetMultiStageBoardGamePlayData(board));
    EXPECT_EQ(FileText("Legacy/GamePlayDataManager.json"), "");
}

// With the writer's thread running, a start hands its records to the writer; only letting go
// of a legacy merge board waits on the frame thread until its replacement is on the disk.
TEST_F(MainDataManagerTest, OnlyALegacyMergeBoardMakesTheStartWaitForTheDisk) {
    struct Case {
        const char* name;
        std::string record;        // the core record's file; empty: none
        std::string legacyBoards;  // empty: a player without legacy data
    };
    const Case cases[] = {
        {"returning player", R"({"kept":1})", ""},
        {"new player", "", ""},
        {"legacy merge board", "", R"({"Core":{"levelData":"{\"levelNo\":3}"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.reset();
        temp.emplace();
        NewProcess();
        if (!c.record.empty()) WriteFile("CoreGamePlayDataManager.json", c.record);
        if (!c.legacyBoards.empty()) SetLegacy(nlohmann::json{{"GamePlayDataManager", c.legacyBoards}}.dump(), "");
        CoreRecordManager* core = nullptr;
        BuildScene([&] {
            core = Add<CoreRecordManager>("CoreGamePlayDataManager");
            keeper = Add<PlayerGameDataManager>();
            main = Add<MainDataManager>();
        });
        Engine::SaveWriter::Start(std::chrono::hours(1));
        const size_t syncsBefore = Engine::Files::SyncsOnThisThreadForTesting();
        main->Init();
        const size_t syncs = Engine::Files::SyncsOnThisThreadForTesting() - syncsBefore;
        const std::string onDisk = FileText("CoreGamePlayDataManager.json");
        const bool keeperHoldsCore = keeper->HoldsEntryFor(PlayerGameDataManager::CoreGameId);
        Engine::SaveWriter::Stop();
        if (c.legacyBoards.empty()) {
            EXPECT_EQ(syncs, 0u);
        } else {
            EXPECT_GT(syncs, 0u);
            // The imported board was durable before the legacy copy was let go.
            EXPECT_EQ(onDisk.rfind(R"({"levelData":{"levelNo":3)", 0), 0u) << onDisk;
            EXPECT_FALSE(keeperHoldsCore);
            EXPECT_FALSE(LegacyKeysPresent());
        }
        EXPECT_EQ(FileText("CoreGamePlayDataManager.json"), core->record);
    }
}

TEST_F(MainDataManagerTest, DebugDumpLogsThePathAndEveryRecord) {
    BuildMain();
    main->Init();
    LogCapture log;
    main->DeubgData();
    EXPECT_TRUE(log.Contains("GameData path: " + Root().string(), LogLevel::Error));
    EXPECT_TRUE(log.Contains(R"("Coins":"{\"bonus\":0,\"coins\":100}")", LogLevel::Error));
}

}  // namespace
