/*
 * Takes the area record through whole starts of the game: written to its JSON file, read back,
 * replaced by a cloud text or imported from an older preferences key. A start builds the loader
 * and the record's manager in a new process, initialises the loader and flushes the storage, so
 * the file can be compared straight afterwards. The checks compare exact JSON texts, so key order
 * and the leaving out of empty lists matter too. Unreadable input is followed to its outcome,
 * which differs between a local file and a cloud copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/prefs/preferences.h"
#include "foundation/serialization/json_serialization_service.h"
#include "meta/areas/area_data_manager.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/persistence_scene_fixture.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Orvyn::MetaGame::AreaData;
using Orvyn::MetaGame::AreaDataManager;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::MainDataManager;

namespace {

constexpr const char* kFile = "GameAreaDataManager.json";
constexpr const char* kNewPlayer = R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})";
// A player in A2 with T1 done, who left A1 with option 2 chosen for T3. The text serves both as
// input and as expected output, so it must stay in exactly the form the writer gives.
constexpr const char* kPlayerInA2 = R"({"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T1"]},)"
                                    R"("completedAreaDataDict":{"A1":{"selectedOptionIndexesByTaskId":{"T3":2}}}})";

// The main scene's loader and the area record, as the area manager will carry it.
class AreaDataManagerTest : public PersistenceSceneTest::SceneFixture {
protected:
    // Both pointers are set again by each Build. A reference taken from Data() before a Start
    // belongs to the former scene and must not be used after it.
    MainDataManager* main = nullptr;
    AreaDataManager* areas = nullptr;

    // The default data is assigned while the scene is being built, so it is in place before Init
    // or any text is given to the manager.
    void Build(const std::string& defaultData = std::string()) {
        BuildScene([&] {
            main = Add<MainDataManager>("MainDataManager");
            areas = Add<AreaDataManager>(AreaDataManager::kDataId);
            areas->defaultData = defaultData;
        });
    }
    // A start of the game: a new process over the same files and preferences.
    void Start(const std::string& defaultData = std::string()) {
        NewProcess();
        Build(defaultData);
        main->Init();
        // The tests read the file right after a start, so waiting writes must be finished here. A
        // failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(GameDataStorage::Flush());
    }
    // The older storage is a map from data id to record text, itself serialized under one
    // preferences key. The record is therefore a JSON text held as a string inside another JSON
    // text.
    static void SetLegacyRecord(const std::string& text) {
        Engine::OrderedMap<std::string, std::string> sync{{AreaDataManager::kDataId, text}};
        PlayerPrefs::SetString(MainDataManager::SyncDataKey,
                               Orvyn::Foundation::JsonSerializationService::Service().Serialize(sync));
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // Counts the files whose name is the save file's name followed by a dot and something more;
    // the save file itself does not match. Each copy found must hold the given text, so with no
    // copies the text plays no part.
    int CorruptCopies(const std::string& text) const {
        int copies = 0;
        for (const std::string& name : RootFiles()) {
            // Searching backwards from position 0 can match only at the start of the name, which
            // makes this a prefix test.
            if (name.rfind(std::string(kFile) + ".", 0) != 0) continue;
            ++copies;
            EXPECT_EQ(Engine::Files::ReadAllText(Root() / name).value_or("<unread>"), text);
        }
        return copies;
    }
};

}  // namespace

TEST_F(AreaDataManagerTest, SavedRecordComesBackAtTheNextStartAndIsTheCloudText) {
    Start();
    // A first start without a file already writes the new player's record.
    EXPECT_EQ(FileText(kFile), kNewPlayer);
    AreaData& data = areas->Data();
    // Asking for the completed record of A1 creates it, as the new player has none.
    data.GetCompletedAreaPlayerData("A1").SetSelectedOptionIndex("T3", 2);
    // A2 has to become the current area first, because marking a task complete in any other area
    // does nothing.
    data.SetCurrentArea("A2");
    data.MarkTaskComplete("A2", "T1");
    ASSERT_TRUE(areas->SaveData());
    ASSERT_TRUE(GameDataStorage::Flush());

    // The capture begins after the first start, so the error count covers only the start that
    // reads the saved record.
    LogCapture log;
    Start();
    EXPECT_EQ(areas->GetSaveData(), kPlayerInA2);
    EXPECT_EQ(areas->GetCloudSyncData(), kPlayerInA2);
    EXPECT_EQ(FileText(kFile), kPlayerInA2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(CorruptCopies(""), 0);
}

TEST_F(AreaDataManagerTest, WhatEachTextGives) {
    // Init is not called here: the texts go straight to the manager, without the loader or a file.
    // Of this default data only A7 survives into the expected record; the current area A5 and its
    // finished T1 give way to A1 with no progress.
    Build(R"({"currentAreaId":"A5","currentAreaPlayerData":{"completedTaskIds":["T1"]},)"
          R"("completedAreaDataDict":{"A7":{"selectedOptionIndexesByTaskId":{"T2":1}}}})");
    // The default data gives only its completed areas.
    const std::string defaults =
        R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{"A7":{"selectedOptionIndexesByTaskId":{"T2":1}}}})";
    struct Case {
        const char* name;
        std::string text;
        bool readable;
        std::string record;
    };
    // An empty text means no record yet and gives the defaults, A7 included, while the text null
    // counts as readable and gives the plain new player without A7. A truncated text or an array
    // is reported as unreadable and also falls back to the defaults.
    for (const Case& c : {
             Case{"empty", "", true, defaults},
             Case{"null", "null", true, kNewPlayer},
             Case{"a record", kPlayerInA2, true, kPlayerInA2},
             Case{"an id alone", R"({"currentAreaId":"A3"})", true,
                  R"({"currentAreaId":"A3","currentAreaPlayerData":{},"completedAreaDataDict":{}})"},
             // A copy of an earlier version that reached the file unconverted keeps its areas.
             Case{"older map shape",
                  R"({"_currentAreaIdPrefs":"A2","_allAreaProgressDict":{"A1":{"data":{}},)"
                  R"("A2":{"data":{"T1":{"isUnlocked":true}}}}})",
                  true,
                  R"({"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T1"]},)"
                  R"("completedAreaDataDict":{"A1":{}}})"},
             Case{"truncated", std::string(kPlayerInA2).substr(0, 40), false, defaults},
             Case{"an array", "[]", false, defaults},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same known record, so a result cannot be left over from the
        // case before.
        areas->SetSaveData(kPlayerInA2);
        EXPECT_EQ(areas->SetSaveData(c.text), c.readable);
        EXPECT_EQ(areas->GetSaveData(), c.record);

        // A cloud text that cannot be read leaves the record as it was.
        areas->SetSaveData(kPlayerInA2);
        EXPECT_EQ(areas->SetCloudSyncData(c.text), c.readable);
        EXPECT_EQ(areas->GetSaveData(), c.readable ? c.record : std::string(kPlayerInA2));
    }
    // The last case has an unreadable cloud text and so leaves the A2 record in place, which is
    // what this check expects to find untouched. A readable case added at the end would change the
    // expected text.
    areas->SetLegacyNotSyncData(R"({"currentAreaId":"A9"})");
    EXPECT_EQ(areas->GetSaveData(), kPlayerInA2);
}

// Used to throw during the start. Now the file is kept aside, the player starts in A1, and the
// start logs one error line.
TEST_F(AreaDataManagerTest, DamagedFileAtStartIsSetAsideAndTheRecordStartsAnew) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Valid JSON of the wrong kind, such as the number 12, is treated like garbled bytes. A file
    // holding only blanks is damaged as well, unlike the empty text, which is readable.
    for (const Case& c :
         {Case{"truncated", std::string(kPlayerInA2).substr(0, 50)}, Case{"garbled", "\x01\xff{]]"},
          Case{"an array", R"([{"currentAreaId":"A2"}])"}, Case{"a number", "12"}, Case{"blank", " \n"}}) {
        SCOPED_TRACE(c.name);
        // The folder is cleared for each case; copies set aside by an earlier case would otherwise
        // raise the count above 1 and fail the text comparison.
        std::filesystem::remove_all(Root());
        WriteFile(kFile, c.text);
        // The capture must exist before the start, since the error is logged while the file is
        // being read.
        LogCapture log;
        Start();
        EXPECT_EQ(areas->Data().GetCurrentAreaId(), "A1");
        EXPECT_EQ(FileText(kFile), kNewPlayer);
        EXPECT_EQ(CorruptCopies(c.text), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("The save file of GameAreaDataManager could not be read", LogLevel::Error));
    }
}

TEST_F(AreaDataManagerTest, DamagedCloudCopyKeepsTheLocalRecordAndItsFile) {
    WriteFile(kFile, kPlayerInA2);
    Start();
    LogCapture log;
    // The cloud text breaks off after a key, so its A4 must not reach the record even though that
    // part came through whole.
    main->SetCloudData({{AreaDataManager::kDataId, R"({"currentAreaId":"A4","completedAreaDataDict":)"}});
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(areas->GetSaveData(), kPlayerInA2);
    EXPECT_EQ(FileText(kFile), kPlayerInA2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A readable cloud text replaces the record as a whole and is not merged: the finished T1 and
    // the completed A1 are gone afterwards.
    main->SetCloudData({{AreaDataManager::kDataId, R"({"currentAreaId":"A4"})"}});
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(FileText(kFile), R"({"currentAreaId":"A4","currentAreaPlayerData":{},"completedAreaDataDict":{}})");
}

TEST_F(AreaDataManagerTest, EachOlderShapeIsImportedOnceAndItsKeyGoesOnlyAfterTheRecordIsWritten) {
    struct Case {
        const char* name;
        const char* legacy;
        const char* record;
    };
    // The bare map names no current area, so A1 becomes current with its progress and A2 becomes
    // completed. In the progress map A2 is current, and A1 keeps only its option for T1, because
    // completed areas store no task ids. The split record holds task and option pairs directly
    // under the area, and T1 with 3 moves into the options map.
    for (const Case& c : {
             Case{"map alone", R"({"A1":{"data":{"T1":{"isUnlocked":true,"selectedOption":2}}},"A2":{"data":{}}})",
                  R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1"],)"
                  R"("selectedOptionIndexesByTaskId":{"T1":2}},"completedAreaDataDict":{"A2":{}}})"},
             Case{"progress map",
                  R"({"_currentAreaIdPrefs":"A2","_allAreaProgressDict":{"A1":{"data":{)"
                  R"("T1":{"isUnlocked":true,"selectedOption":1}}},"A2":{"data":{}}}})",
                  R"({"currentAreaId":"A2","currentAreaPlayerData":{},)"
                  R"("completedAreaDataDict":{"A1":{"selectedOptionIndexesByTaskId":{"T1":1}}}})"},
             Case{"split record", R"({"currentAreaId":"A3","completedAreaDataDict":{"A1":{"T1":3},"A2":{}}})",
                  R"({"currentAreaId":"A3","currentAreaPlayerData":{},)"
                  R"("completedAreaDataDict":{"A1":{"selectedOptionIndexesByTaskId":{"T1":3}},"A2":{}}})"},
         }) {
        SCOPED_TRACE(c.name);
        // Files and preferences are both cleared, because a file left from the previous case would
        // win over the older record and prevent the import.
        std::filesystem::remove_all(Root());
        PlayerPrefs::DeleteAll();
        SetLegacyRecord(c.legacy);

        // While saving is off the import stays in memory only: the old key must stay.
        NewProcess();
        Build();
        // Saving is turned off before Init, because the import happens there.
        GameDataStorage::SetCanDataSave(false);
        main->Init();
        EXPECT_EQ(areas->GetSaveData(), c.record);
        EXPECT_FALSE(FileExists(kFile));
        EXPECT_TRUE(PlayerPrefs::HasKey(MainDataManager::SyncDataKey));

        // This start finds the key that was kept, imports from it again and now writes the file;
        // only then is the key gone.
        Start();
        EXPECT_EQ(FileText(kFile), c.record);
        EXPECT_FALSE(PlayerPrefs::HasKey(MainDataManager::SyncDataKey));

        // Progress made since, then the old key again: the file wins, nothing is imported twice.
        areas->Data().MarkTaskComplete(areas->Data().GetCurrentAreaId(), "T9");
        ASSERT_TRUE(areas->SaveData());
        ASSERT_TRUE(GameDataStorage::Flush());
        // The added T9 makes the file differ from what the older text would give, so a second
        // import would show up in the comparison.
        const std::string progressed = FileText(kFile);
        SetLegacyRecord(c.legacy);
        Start();
        EXPECT_EQ(areas->GetSaveData(), progressed);
    }
}
