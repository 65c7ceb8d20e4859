/*
 * Checks the storage that keeps records as files under a GameData folder in a temporary data path.
 * At first no save writer runs, so a text saved while saving is on is in its file when SaveData
 * returns, and while saving is off it is parked in memory. The later tests start the writer, where
 * a save waits in memory, or only marks a scene object's record as changed until a frame end, a
 * read or a flush builds its text. The storage state, the writer and the write fault are static
 * and outlive a test, so the fixtures put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "persistence/data/i_game_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

using Orvyn::Persistence::GameDataStorage;
namespace fs = std::filesystem;

namespace {

// A manager with no scene object behind it. Its id is a plain field, so a test can leave it empty
// to see how the storage answers a manager without one.
class RecordManager : public Orvyn::Persistence::IGameDataManager {
public:
    std::string id;
    std::string record;
    // Counts the calls of GetSaveData, which shows whether the storage built the text or gave up
    // before it.
    int dataAsked = 0;
    std::string GetId() override { return id; }
    std::string GetSaveData() override {
        ++dataAsked;
        return record;
    }
    bool SetSaveData(const std::string& data) override {
        record = data;
        return true;
    }
    // Hands over only the manager itself; the storage then calls back GetId and GetSaveData for
    // the name and the text.
    bool SaveData() override { return GameDataStorage::SaveData(this); }
};

// Starts each test with a fresh storage state. It does not reset the engine, so a test that
// creates scene objects must do that itself.
class GameDataStorageTest : public ::testing::Test {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so the folder still
    // exists while TearDown stops the writer.
    Engine::ScopedTempDataPath temp;

    void SetUp() override { GameDataStorage::ResetState(); }
    void TearDown() override {
        // Runs after tests that started no writer too. It comes first so that the writer is no
        // longer at work when the fault and the state are reset.
        Engine::SaveWriter::Stop();
        // A fault left set would make the writes of the next test fail.
        Engine::Files::SetWriteFaultForTesting(std::nullopt);
        GameDataStorage::ResetState();
    }

    fs::path Root() const { return temp.Path() / "GameData"; }
    // Reads the disk directly, past the storage. LoadData also answers with parked or waiting
    // texts, so comparing the two tells a text in memory from one in its file; nullopt means there
    // is no file.
    std::optional<std::string> File(const std::string& relative) const {
        return Engine::Files::ReadAllText(Root() / relative);
    }
};

// The storage does not look into the text: what is given comes back byte for byte, even "p", which
// is not JSON.
TEST_F(GameDataStorageTest, WritesOneFilePerIdExactlyAsGiven) {
    const std::string reward = R"({"sync":{"Coin":250,"Gem":15},"nonSync":{}})";
    EXPECT_TRUE(GameDataStorage::SaveData("RewardDataManager", reward));
    EXPECT_EQ(File("RewardDataManager.json"), reward);
    EXPECT_EQ(GameDataStorage::LoadData("RewardDataManager"), reward);

    // A later write replaces the whole file; no temporary is left beside it.
    EXPECT_TRUE(GameDataStorage::SaveData("RewardDataManager", std::string("{}")));
    EXPECT_EQ(File("RewardDataManager.json"), "{}");
    EXPECT_EQ(Engine::Files::ListFiles(Root(), "*").size(), 1u);

    // The sub-folder form, and the data-manager form (id and text asked of the manager).
    EXPECT_TRUE(GameDataStorage::SaveData("Analytics", "CoreGameAnalyticsData", std::string(R"({"n":1})")));
    EXPECT_EQ(File("Analytics/CoreGameAnalyticsData.json"), R"({"n":1})");
    EXPECT_EQ(GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData"), R"({"n":1})");
    EXPECT_EQ(GameDataStorage::LoadData("CoreGameAnalyticsData"), std::nullopt);  // not a root record
    RecordManager manager;
    manager.id = "CoreGamePlayDataManager";
    manager.record = R"({"levelData":null})";
    EXPECT_TRUE(GameDataStorage::SaveData(&manager));
    EXPECT_EQ(File("CoreGamePlayDataManager.json"), R"({"levelData":null})");
    // An empty folder name is the root folder.
    EXPECT_TRUE(GameDataStorage::SaveData("", "Plain", std::string("p")));
    EXPECT_EQ(File("Plain.json"), "p");
    EXPECT_EQ(GameDataStorage::LoadData("", "Plain"), "p");
}

// A refused call answers false or nullopt, logs nothing and does not even create the root folder.
TEST_F(GameDataStorageTest, RefusesEmptyIdsAndNullManagersQuietly) {
    Engine::LogCapture log;
    EXPECT_FALSE(GameDataStorage::SaveData("", std::string("x")));
    EXPECT_FALSE(GameDataStorage::SaveData("Folder", "", std::string("x")));
    EXPECT_EQ(GameDataStorage::LoadData(""), std::nullopt);
    EXPECT_FALSE(GameDataStorage::SaveData(nullptr));
    RecordManager noId;
    // The id is asked for before the text, so an empty id ends the save while dataAsked is still
    // 0.
    EXPECT_FALSE(GameDataStorage::SaveData(&noId));
    EXPECT_EQ(noId.dataAsked, 0);
    EXPECT_FALSE(fs::exists(Root()));
    EXPECT_EQ(log.Entries().size(), 0u);
    // A missing file is no failure either.
    EXPECT_EQ(GameDataStorage::LoadData("Missing"), std::nullopt);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(GameDataStorageTest, NullTextIsAnEmptyFileReadBackAsEmpty) {
    EXPECT_TRUE(GameDataStorage::SaveData("Blank", std::nullopt));
    EXPECT_EQ(File("Blank.json"), "");
    const auto loaded = GameDataStorage::LoadData("Blank");
    // Tells an empty record from a missing one, which would be nullopt. It must be an ASSERT,
    // because the next line dereferences the value.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, "");
    // Parked, a null text is the empty text too.
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(GameDataStorage::SaveData("Parked", std::nullopt));
    EXPECT_EQ(GameDataStorage::LoadData("Parked"), std::optional<std::string>(""));
}

TEST_F(GameDataStorageTest, SavingOffParksTheLastWriteUntilSavingComesBack) {
    ASSERT_TRUE(GameDataStorage::SaveData("Tutorial", std::string("old")));
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(GameDataStorage::CanDataSave());
    // False here means "not on the disk yet", not "lost": the text is parked and LoadData answers
    // with it from now on.
    EXPECT_FALSE(GameDataStorage::SaveData("Tutorial", std::string("A")));
    EXPECT_FALSE(GameDataStorage::SaveData("Tutorial", std::string("B")));
    EXPECT_FALSE(GameDataStorage::SaveData("Events", "Tutorial", std::string("F")));  // another key
    EXPECT_EQ(GameDataStorage::LoadData("Tutorial"), "B");
    EXPECT_EQ(GameDataStorage::LoadData("Events", "Tutorial"), "F");
    EXPECT_EQ(File("Tutorial.json"), "old");
    EXPECT_FALSE(fs::exists(Root() / "Events"));
    // Four saves, but the first went to the disk. Of the three parked ones B replaced A under the
    // same key and F has a key of its own, which leaves two.
    EXPECT_EQ(GameDataStorage::State().pending.size(), 2u);

    // Switching on writes the parked texts before it returns, as no writer runs here, and creates
    // the Events folder that F needs.
    GameDataStorage::SetCanDataSave(true);
    EXPECT_EQ(File("Tutorial.json"), "B");
    EXPECT_EQ(File("Events/Tutorial.json"), "F");
    EXPECT_TRUE(GameDataStorage::State().pending.empty());

    // On again while on: nothing is written.
    ASSERT_TRUE(Engine::Files::WriteAllText(Root() / "Tutorial.json", "edited"));
    GameDataStorage::SetCanDataSave(true);
    EXPECT_EQ(File("Tutorial.json"), "edited");
}

// A record exempt from the switch (the store's books) is written while saving is off, a text
// parked for it before goes to the disk when it is exempted, and the other records stay parked.
// Listeners hear saving come back once the parked texts are written, and only while they live.
TEST_F(GameDataStorageTest, AnExemptRecordIsWrittenWhileSavingIsOffAndListenersHearSavingResume) {
    // This test creates a game object, so it clears the engine itself, here and at the end.
    Engine::ResetEngine();
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(GameDataStorage::SaveData("Books", std::string("parked")));
    EXPECT_FALSE(GameDataStorage::SaveData("Tutorial", std::string("step")));
    GameDataStorage::ExemptFromSaveSwitch("Books");
    EXPECT_EQ(File("Books.json"), "parked");
    EXPECT_TRUE(GameDataStorage::SaveData("Books", std::string("owed")));
    EXPECT_EQ(File("Books.json"), "owed");
    EXPECT_EQ(GameDataStorage::LoadData("Books"), "owed");
    EXPECT_FALSE(File("Tutorial.json").has_value());
    EXPECT_FALSE(GameDataStorage::SaveData("Shelf", "Books", std::string("x"))) << "only the root record is exempt";

    // Takes down what the Tutorial file held at each call. One list thus proves both how often the
    // listener was called and that the parked "step" was on the disk by then.
    std::vector<std::optional<std::string>> heard;
    Engine::GameObject* listener = Engine::GameObject::Create("Listener");
    GameDataStorage::AddSavingResumedListener(listener, [&] { heard.push_back(File("Tutorial.json")); });
    GameDataStorage::SetCanDataSave(true);
    // Saving is already on, so this is no resumption and adds no second entry to the list.
    GameDataStorage::SetCanDataSave(true);
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"step"}));
    Engine::Destroy(listener);
    // A full off and on would call a living listener again; the list stays at one entry because
    // its owner is gone.
    GameDataStorage::SetCanDataSave(false);
    GameDataStorage::SetCanDataSave(true);
    EXPECT_EQ(heard.size(), 1u);
    GameDataStorage::ResetState();
    Engine::ResetEngine();
}

TEST_F(GameDataStorageTest, ParkedWritesAreLostWhenTheProcessEnds) {
    ASSERT_TRUE(GameDataStorage::SaveData("Tutorial", std::string("kept")));
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(GameDataStorage::SaveData("Tutorial", std::string("half-played")));
    EXPECT_FALSE(GameDataStorage::SaveData("NewRecord", std::string("x")));

    // Drops what is held in memory and leaves the files alone. Tutorial falls back to "kept",
    // while NewRecord never had a file and is gone.
    GameDataStorage::ResetState();  // a new process
    EXPECT_TRUE(GameDataStorage::CanDataSave());
    EXPECT_EQ(GameDataStorage::LoadData("Tutorial"), "kept");
    EXPECT_EQ(GameDataStorage::LoadData("NewRecord"), std::nullopt);
    EXPECT_EQ(File("Tutorial.json"), "kept");
}

// The two failures differ. A direct save that fails answers false and leaves nothing behind, while
// a parked text whose write fails stays parked, since its caller was answered long before.
TEST_F(GameDataStorageTest, FailedWritesAreNotParkedButFailedFlushesStay) {
    Engine::LogCapture log;
    // The fault stays set for both failing writes, the direct one and the one at the switch, until
    // nullopt clears it.
    Engine::Files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(GameDataStorage::SaveData("Coins", std::string("1")));
    EXPECT_TRUE(log.Contains("Failed to save GameData file for Coins: ", Engine::LogLevel::Error));
    EXPECT_TRUE(GameDataStorage::State().pending.empty());
    EXPECT_EQ(GameDataStorage::LoadData("Coins"), std::nullopt);

    GameDataStorage::SetCanDataSave(false);
    // Only parked, so the fault is not met until the switch below tries to write it.
    EXPECT_FALSE(GameDataStorage::SaveData("Folder", "Coins", std::string("2")));
    GameDataStorage::SetCanDataSave(true);  // the flush fails
    EXPECT_TRUE(log.Contains("Failed to save GameData file for Folder/Coins: ", Engine::LogLevel::Error));
    EXPECT_EQ(GameDataStorage::State().pending.size(), 1u);
    EXPECT_EQ(GameDataStorage::LoadData("Folder", "Coins"), "2");

    // A later successful save of the same record empties its entry.
    Engine::Files::SetWriteFaultForTesting(std::nullopt);
    // The entry has to go with this save. Left parked, the older "2" would hide "3" from LoadData
    // and could overwrite it at a later switch.
    EXPECT_TRUE(GameDataStorage::SaveData("Folder", "Coins", std::string("3")));
    EXPECT_TRUE(GameDataStorage::State().pending.empty());
    EXPECT_EQ(File("Folder/Coins.json"), "3");
}

// The root id "a/b" is stored as a_b.json and the record b of folder a as a/b.json: parked,
// neither may replace the other.
TEST_F(GameDataStorageTest, ParkedRootAndFolderRecordsNeverShareAKey) {
    GameDataStorage::SetCanDataSave(false);
    EXPECT_FALSE(GameDataStorage::SaveData("a/b", std::string("root")));
    EXPECT_FALSE(GameDataStorage::SaveData("a", "b", std::string("folder")));
    // Keys joined as folder, slash and id would both be "a/b"; the second save would replace the
    // first and leave one entry.
    EXPECT_EQ(GameDataStorage::State().pending.size(), 2u);
    EXPECT_EQ(GameDataStorage::LoadData("a/b"), "root");
    EXPECT_EQ(GameDataStorage::LoadData("a", "b"), "folder");

    GameDataStorage::SetCanDataSave(true);
    EXPECT_EQ(File("a_b.json"), "root");
    EXPECT_EQ(File("a/b.json"), "folder");
    EXPECT_TRUE(GameDataStorage::State().pending.empty());
}

// Slash, backslash, question mark and star each become an underscore; letters, digits, spaces,
// hyphens and dots inside a longer name stay. Different ids can therefore end in one file, and the
// last save wins.
TEST_F(GameDataStorageTest, IdsAreSanitisedIntoOneFileNameInsideTheFolder) {
    EXPECT_TRUE(GameDataStorage::SaveData("a/b", std::string("ab")));
    EXPECT_EQ(File("a_b.json"), "ab");
    EXPECT_EQ(GameDataStorage::LoadData("a/b"), "ab");
    EXPECT_EQ(GameDataStorage::LoadData("a_b"), "ab");  // the ids share a file
    const auto all = GameDataStorage::LoadAllData();
    ASSERT_EQ(all.size(), 1u);
    // A listing takes its ids from the file names, so the record saved as "a/b" is listed as
    // "a_b".
    EXPECT_EQ(all.begin()->first, "a_b");

    struct Case {
        std::string id;
        std::string file;
    };
    // In "../../escape" only the two slashes change, which gives the single name ".._.._escape".
    // The bare ".." becomes "_" as a whole.
    for (const Case& c : {Case{"..", "_.json"}, Case{"../../escape", ".._.._escape.json"},
                          Case{"back\\slash", "back_slash.json"}, Case{"what?*", "what__.json"},
                          Case{"Daily Reward-2_x", "Daily Reward-2_x.json"}}) {
        EXPECT_EQ(GameDataStorage::GetFilePath(c.id), Root() / c.file) << c.id;
        EXPECT_TRUE(GameDataStorage::SaveData(c.id, std::string("x"))) << c.id;
        EXPECT_TRUE(fs::exists(Root() / c.file)) << c.id;
    }
    // Folder and id are cleaned separately, so a slash in either cannot add another folder level.
    EXPECT_EQ(GameDataStorage::GetFilePath("Analytics", "a/b"), Root() / "Analytics" / "a_b.json");
    EXPECT_EQ(GameDataStorage::GetFolderPath("x/y"), Root() / "x_y");
    EXPECT_FALSE(fs::exists(temp.Path() / "escape.json"));
}

TEST_F(GameDataStorageTest, LoadAllDataListsRootRecordsOnDiskAndParked) {
    // No root folder: nothing, even with a parked record.
    GameDataStorage::SetCanDataSave(false);
    GameDataStorage::SaveData("Parked", std::string("p"));
    EXPECT_TRUE(GameDataStorage::LoadAllData().empty());
    GameDataStorage::SetCanDataSave(true);  // writes Parked

    ASSERT_TRUE(GameDataStorage::SaveData("Zeta", std::string("z")));
    ASSERT_TRUE(GameDataStorage::SaveData("Alpha", std::string("a")));
    ASSERT_TRUE(GameDataStorage::SaveData("Analytics", "Folder", std::string("f")));
    ASSERT_TRUE(Engine::Files::WriteAllText(Root() / "notes.txt", "ignored"));
    GameDataStorage::SetCanDataSave(false);
    GameDataStorage::SaveData("Alpha", std::string("a2"));
    GameDataStorage::SaveData("New", std::string("n"));
    GameDataStorage::SaveData("Analytics", "Other", std::string("o"));

    // Files come first, by name, and a parked text takes the place of its file's: Alpha gives
    // "a2", not "a". New, which is only parked, follows after Zeta. The records in Analytics and
    // notes.txt are left out.
    const auto all = GameDataStorage::LoadAllData();
    // Copied into pairs so that the comparison covers the order as well as the contents.
    std::vector<std::pair<std::string, std::string>> entries(all.begin(), all.end());
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Alpha", "a2"}, {"Parked", "p"}, {"Zeta", "z"}, {"New", "n"}};
    EXPECT_EQ(entries, expected);
}

TEST_F(GameDataStorageTest, DeleteAllDataRemovesTheFolderButNotParkedWrites) {
    ASSERT_TRUE(GameDataStorage::SaveData("Coins", std::string("1")));
    ASSERT_TRUE(GameDataStorage::SaveData("Analytics", "Data", std::string("2")));
    GameDataStorage::SetCanDataSave(false);
    GameDataStorage::SaveData("Parked", std::string("p"));
    GameDataStorage::DeleteAllData();
    EXPECT_FALSE(fs::exists(Root()));
    EXPECT_EQ(GameDataStorage::LoadData("Coins"), std::nullopt);
    // Deleting reaches the files only. A parked text still reads afterwards, unlike one waiting
    // for the writer, which the delete must drop.
    EXPECT_EQ(GameDataStorage::LoadData("Parked"), "p");
    GameDataStorage::DeleteAllData();  // no folder: nothing to do
    GameDataStorage::MarkDataSynced();
}

TEST_F(GameDataStorageTest, DamagedFilesAreMovedAsideWithATimeStamp) {
    // Fixes the time that goes into the file name: 4 March 2025, 05:06:07 becomes 20250304-050607,
    // with the zeros kept.
    Engine::ScopedClock clock(Engine::DateTime(2025, 3, 4, 5, 6, 7, Engine::DateTimeKind::Utc));
    ASSERT_TRUE(GameDataStorage::SaveData("Coins", std::string("{\"co")));
    const auto first = GameDataStorage::SetAsideDamagedFile("Coins");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, Root() / "Coins.json.20250304-050607.corrupt");
    EXPECT_EQ(Engine::Files::ReadAllText(*first), "{\"co");
    EXPECT_FALSE(GameDataStorage::HasFile("Coins"));
    EXPECT_TRUE(GameDataStorage::LoadAllData().empty());  // evidence is not a record

    // The same second again gets a counter.
    ASSERT_TRUE(GameDataStorage::SaveData("Coins", std::string("x")));
    // The counter stands before the suffix, so the name still ends in .corrupt and the file stays
    // out of the listings.
    EXPECT_EQ(GameDataStorage::SetAsideDamagedFile("Coins"), Root() / "Coins.json.20250304-050607-1.corrupt");
    EXPECT_EQ(GameDataStorage::SetAsideDamagedFile("Coins"), std::nullopt);  // nothing left to move

    // A parked text that fails to read is dropped; the file under it is not touched.
    ASSERT_TRUE(GameDataStorage::SaveData("Board", std::string("good")));
    GameDataStorage::SetCanDataSave(false);
    GameDataStorage::SaveData("Board", std::string("bad"));
    // Nullopt because no file was moved, although the call did something: the parked "bad" is
    // gone, and LoadData reads "good" from the file again.
    EXPECT_EQ(GameDataStorage::SetAsideDamagedFile("Board"), std::nullopt);
    EXPECT_EQ(GameDataStorage::LoadData("Board"), "good");
}

}  // namespace

namespace {

// A record repaired in several places at one start keeps one copy, the file as the start
// found it, and each repair logs one warning naming the file and the field; a new process
// copies again.
TEST_F(GameDataStorageTest, ARepairedRecordIsCopiedOnceAProcess) {
    ASSERT_TRUE(GameDataStorage::SaveData("Core", std::string(R"({"slots":1000000000})")));
    Engine::LogCapture log;
    Orvyn::Persistence::ReportRepairedValue("Core", "slots", "is 1000000000; it is set to 45");
    // The repaired record is saved between the two reports. A copy taken at the second one would
    // hold 45 and not the value that was found, so the first copy must be the only one.
    ASSERT_TRUE(GameDataStorage::SaveData("Core", std::string(R"({"slots":45})")));
    Orvyn::Persistence::ReportRepairedValue("Core", "level", "is -1; it is set to 1");

    const auto copies = Engine::Files::ListFiles(Root(), "Core.json.*.corrupt");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadAllText(copies[0]), R"({"slots":1000000000})");
    // One line for each report: the second makes no copy but is still logged.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Core.json holds 'slots' that is 1000000000; it is set to 45", Engine::LogLevel::Error));
    // The log names the copy, so the kept file can be found from the line.
    EXPECT_TRUE(log.Contains(copies[0].filename().string(), Engine::LogLevel::Error));

    // Also forgets that Core was copied. No clock is fixed here, so both copies may fall in the
    // same second and still need different names.
    GameDataStorage::ResetState();
    EXPECT_TRUE(GameDataStorage::KeepCopyOfFile("Core").has_value());
    EXPECT_EQ(Engine::Files::ListFiles(Root(), "Core.json.*.corrupt").size(), 2u);
}

}  // namespace

// With the game's writer running, a save waits in memory: what reads the records must see it,
// and what removes or sets aside files must not be undone by it later.
TEST_F(GameDataStorageTest, RecordsWaitingForTheWriterAreReadListedAndNotBroughtBackAfterADelete) {
    // An hour's gap outlasts the test, so the texts stay in memory until a call below deals with
    // them.
    Engine::SaveWriter::Start(std::chrono::hours(1));
    ASSERT_TRUE(GameDataStorage::SaveData("Coins", std::string("{\"Coin\":1}")));
    ASSERT_TRUE(GameDataStorage::SaveData("Folder", "Gems", std::string("{\"Gem\":2}")));
    EXPECT_FALSE(File("Coins.json")) << "the frame thread wrote nothing";
    EXPECT_EQ(GameDataStorage::LoadData("Coins"), "{\"Coin\":1}");
    EXPECT_EQ(GameDataStorage::LoadData("Folder", "Gems"), "{\"Gem\":2}");
    // True although the disk has no such file: a waiting text counts as one.
    EXPECT_TRUE(GameDataStorage::HasFile("Coins"));

    const auto all = GameDataStorage::LoadAllData();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->second, "{\"Coin\":1}");

    ASSERT_TRUE(GameDataStorage::SaveData("Coins", std::string("{\"Coin\":3}")));
    GameDataStorage::DeleteAllData();
    // Stopping comes before the check so that a text still waiting would be written now and bring
    // the folder back.
    Engine::SaveWriter::Stop();
    EXPECT_FALSE(fs::exists(Root())) << "a pending write came back after the delete";
}

namespace {

// A data manager that lives on a scene object, as the game's do.
class SceneRecordManager : public Engine::Behaviour, public Orvyn::Persistence::IGameDataManager {
public:
    std::string record;
    // Set against the number of saves, it shows how many of them shared one build.
    int dataAsked = 0;
    std::string GetId() override { return "Board"; }
    std::string GetSaveData() override {
        ++dataAsked;
        return record;
    }
    bool SetSaveData(const std::string& data) override {
        record = data;
        return true;
    }
    bool SaveData() override { return GameDataStorage::SaveData(this); }
};

// The writer runs and the manager lives on a scene object. A save then does not ask for the text;
// the storage remembers the manager and asks later.
class ChangedRecordTest : public GameDataStorageTest {
protected:
    void SetUp() override {
        Engine::ResetEngine();
        GameDataStorageTest::SetUp();
        manager = Engine::GameObject::Create("Board")->AddComponent<SceneRecordManager>();
        Engine::SaveWriter::Start(std::chrono::hours(1));
    }
    void TearDown() override {
        // The writer stops and the storage is reset while the manager still exists; the engine is
        // reset only after that, so no remembered manager outlives its object.
        GameDataStorageTest::TearDown();
        Engine::ResetEngine();
    }
    // A player's action: the record changes and is saved several times in one frame.
    void ChangeThreeTimes(const std::string& last) {
        // The texts "1" and "2" should never be built; only the last one may reach a file.
        for (const char* text : {"1", "2"}) {
            manager->record = text;
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(manager->SaveData());
        }
        manager->record = last;
        ASSERT_TRUE(manager->SaveData());
    }

    // Belongs to the Board object, so the pointer must not be used once that object is destroyed.
    SceneRecordManager* manager = nullptr;
};

TEST_F(ChangedRecordTest, AFramesSavesOfARecordBuildItOnceAtTheFramesEnd) {
    ChangeThreeTimes("3");
    EXPECT_EQ(manager->dataAsked, 0) << "a save only marks the record changed";
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(manager->dataAsked, 1);
    // The frame's end only hands the text to the writer. It is waiting there, under the path of
    // its file, until Flush puts it on the disk.
    EXPECT_EQ(Engine::SaveWriter::PendingText(Root() / "Board.json"), "3");
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(File("Board.json"), "3");
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(manager->dataAsked, 1) << "an unchanged record is not built again";
}

// The changes of a burst of frames within the writer's gap wait, and the first frame after it
// builds the record once with the newest change.
TEST_F(ChangedRecordTest, ChangesWithinTheGapAreBuiltOnceWhenTheNextBatchIsDue) {
    using namespace std::chrono_literals;
    // SetUp started the writer with an hour's gap, so it is stopped and started again with a short
    // one.
    Engine::SaveWriter::Stop();
    // The five frames below must fit inside this gap, or the record would be built more than once.
    constexpr auto kGap = 300ms;
    Engine::SaveWriter::Start(kGap);
    const size_t batchesBefore = Engine::SaveWriter::BatchesWrittenForTesting();
    ChangeThreeTimes("first");
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(manager->dataAsked, 1) << "nothing was written yet, so the first frame hands over";
    // The limit lets a writer that never writes fail the checks below instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Waits until "first" is on the disk, so that the following frames fall in the gap after a
    // written batch.
    while (Engine::SaveWriter::BatchesWrittenForTesting() == batchesBefore &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Five frames of three saves make 15 changes with no build; the last text is "frame 4".
    for (int frame = 0; frame < 5; ++frame) {
        ChangeThreeTimes("frame " + std::to_string(frame));
        Engine::Step(1.0 / 60.0);
    }
    EXPECT_EQ(manager->dataAsked, 1) << "within the gap a change only marks the record";
    EXPECT_EQ(File("Board.json"), "first");
    // Sleeps a little past the gap so that the next batch is due when the frame ends.
    std::this_thread::sleep_for(kGap + 20ms);
    Engine::Step(1.0 / 60.0);
    // One build for "first" and one for all 15 later changes.
    EXPECT_EQ(manager->dataAsked, 2);
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(File("Board.json"), "frame 4");
    // Nothing changed after the last build, so Flush did not ask for the text again.
    EXPECT_EQ(manager->dataAsked, 2);
}

// Whatever asks for the record before the frame ends sees its newest change.
TEST_F(ChangedRecordTest, ReadsListingsAndFlushesBuildTheChangedRecordFirst) {
    ChangeThreeTimes("read");
    EXPECT_EQ(GameDataStorage::LoadData("Board"), "read");
    ChangeThreeTimes("has");
    EXPECT_TRUE(GameDataStorage::HasFile("Board"));
    EXPECT_EQ(GameDataStorage::LoadData("Board"), "has");
    ChangeThreeTimes("listed");
    EXPECT_EQ(GameDataStorage::LoadAllData().at("Board"), "listed");
    ChangeThreeTimes("paused");
    // A pause goes further than the reads above: the file holds the text right away, with no Flush
    // in between.
    Engine::SendApplicationPause(true);
    EXPECT_EQ(File("Board.json"), "paused");
    // One build for each round of three saves: LoadData, HasFile, LoadAllData and the pause. The
    // LoadData after HasFile finds the text already built.
    EXPECT_EQ(manager->dataAsked, 4);
}

TEST_F(ChangedRecordTest, WhileSavingIsOffTheBuiltRecordIsParked) {
    GameDataStorage::SetCanDataSave(false);
    manager->record = "parked";
    EXPECT_FALSE(manager->SaveData()) << "as a parked save answers";
    Engine::Step(1.0 / 60.0);
    // Flush answers true even though the parked record is not on the disk, so true does not prove
    // that a file exists.
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_FALSE(File("Board.json"));
    GameDataStorage::SetCanDataSave(true);
    // With the writer running, the switch need not have written the file itself, so the test
    // flushes before it reads.
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(File("Board.json"), "parked");
}

TEST_F(ChangedRecordTest, AChangeWhoseOwnerDiesBeforeTheBuildIsLoggedNotBuilt) {
    Engine::LogCapture log;
    manager->record = "lost";
    // True means only that the change was noted. The text still has to come from the manager, so
    // the change is lost if the owner goes before something like LoadData or the frame's end
    // builds it.
    ASSERT_TRUE(manager->SaveData());
    Engine::Destroy(manager->gameObject());
    // Looks for the changed record, finds its owner gone and still answers true; the error line is
    // the only sign of the loss.
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_FALSE(File("Board.json"));
    EXPECT_TRUE(log.Contains("changed in the frame its owner was destroyed", Engine::LogLevel::Error));
}

}  // namespace
