#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/batch_journal.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;  // by path below the data folder

// A batch over the folders one player action touches: the preferences in the data folder,
// two records of GameData/ and one of a folder below it. The records' sizes differ between
// the old and new texts, so a torn file shows.
const Texts kOld = {{"PlayerPrefs.json", R"({"Coins":10})"},
                    {"GameData/Orders.json", R"({"served":[]})"},
                    {"GameData/Reward.json", R"({"coins":10})"},
                    {"GameData/Analytics/Core.json", R"({"n":1})"}};
const Texts kNew = {{"PlayerPrefs.json", R"({"Coins":1210,"last":"order"})"},
                    {"GameData/Orders.json", R"({"served":["o1"]})"},
                    {"GameData/Reward.json", R"({"coins":1210})"},
                    {"GameData/Analytics/Core.json", R"({"n":2,"s":1})"}};

class SaveBatchTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(At("GameData/Analytics")); }
    void TearDown() override {
        Files::SetCommitStopForTesting(std::nullopt);
        Files::SetWriteFaultForTesting(std::nullopt);
        SaveWriter::Stop();
    }

    fs::path At(const std::string& name) const { return temp_.Path() / name; }

    void Lay(const Texts& texts) const {
        for (const auto& [name, text] : texts) ASSERT_TRUE(Files::WriteAllText(At(name), text));
    }
    std::vector<Files::TextWrite> Batch(const Texts& texts) const {
        std::vector<Files::TextWrite> writes;
        for (const auto& [name, text] : texts) writes.push_back({At(name), text});
        return writes;
    }
    // Every file left in the data folder, by path below it, with its text.
    Texts OnDisk() const {
        Texts found;
        for (const auto& entry : fs::recursive_directory_iterator(temp_.Path()))
            if (entry.is_regular_file())
                found[entry.path().lexically_relative(temp_.Path()).generic_string()] =
                    Files::ReadAllText(entry.path()).value_or("<unreadable>");
        return found;
    }

    ScopedTempDataPath temp_;
};

// The same batch, killed before each step of its commit in turn, then the next start's
// recovery: the disk holds every old text or every new one, nothing else, and once a kill
// comes late enough for the new texts, every later kill gives them too. The batch goes once
// straight to Files and once through the save writer's Flush, which must hand it over whole.
TEST_F(SaveBatchTest, AKillAtAnyStepOfACommitLeavesTheWholeBatchOrNoneOfIt) {
    const std::vector<std::pair<const char*, std::function<bool()>>> commits = {
        {"Files::WriteAllTexts", [&] { return Files::WriteAllTexts(Batch(kNew)); }},
        {"SaveWriter::Flush",
         [&] {
             SaveWriter::Start(std::chrono::hours(1));
             for (const auto& [name, text] : kNew) SaveWriter::Write(At(name), text);
             const bool flushed = SaveWriter::Flush();
             SaveWriter::Stop();
             return flushed;
         }},
        // The continuation hears whether its batch landed, and runs only once it has.
        {"SaveWriter::FlushThen",
         [&] {
             SaveWriter::Start(std::chrono::hours(1));
             for (const auto& [name, text] : kNew) SaveWriter::Write(At(name), text);
             std::optional<bool> durable;
             bool newOnDiskWhenRun = false;
             SaveWriter::FlushThen([&](bool landed) {
                 durable = landed;
                 newOnDiskWhenRun = OnDisk() == kNew;
             });
             EXPECT_FALSE(durable) << "the frame went on without waiting for the batch";
             const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
             while (!durable && std::chrono::steady_clock::now() < deadline) {
                 SaveWriter::EndFrame();
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             }
             SaveWriter::Stop();
             EXPECT_TRUE(durable.has_value()) << "the continuation never ran";
             if (durable && *durable) {
                 EXPECT_TRUE(newOnDiskWhenRun) << "it ran before the batch was on the disk";
             }
             return durable.value_or(false);
         }},
    };
    for (const auto& [how, commit] : commits) {
        SCOPED_TRACE(how);
        bool sawNew = false;
        size_t kills = 0;
        for (size_t steps = 0;; ++steps) {
            ASSERT_LT(steps, 100u) << "the commit never ended";
            SCOPED_TRACE("killed before step " + std::to_string(steps));
            Lay(kOld);
            Files::SetCommitStopForTesting(steps);
            const bool committed = commit();
            Files::SetCommitStopForTesting(std::nullopt);
            LogCapture log;
            Files::RemoveStaleTemporaries(temp_.Path());
            const Texts after = OnDisk();
            if (committed) {
                EXPECT_EQ(after, kNew);
                EXPECT_FALSE(log.Contains("save batch")) << "a whole commit leaves nothing to finish";
                break;
            }
            ++kills;
            if (after == kNew) {
                sawNew = true;
            } else {
                ASSERT_EQ(after, kOld);
                EXPECT_FALSE(sawNew) << "an earlier kill had already committed the batch";
            }
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        }
        EXPECT_TRUE(sawNew) << "no kill fell after the journal";
        // Four staged texts, three folders twice, the journal and its folder, four renames,
        // the journal's deletion.
        EXPECT_EQ(kills, 4u + 3u + 2u + 4u + 3u + 1u);
    }
}

// One durable batch costs an fsync of each staged text and of the journal, and of the folders;
// never a sync of the whole file system. One changed file alone needs no journal.
TEST_F(SaveBatchTest, ABatchSyncsItsFilesAndFoldersAndNeverTheWholeDisk) {
    struct Case {
        const char* what;
        Texts texts;
        size_t files;
        size_t folders;
    };
    Texts oneChanged = kOld;
    oneChanged["GameData/Reward.json"] = kNew.at("GameData/Reward.json");
    const std::vector<Case> cases = {
        {"four files in three folders", kNew, 5, 7},
        {"one changed among four", oneChanged, 1, 1},
        {"nothing changed", kOld, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(kOld);
        const Files::SyncCounts before = Files::SyncCountsOnThisThreadForTesting();
        ASSERT_TRUE(Files::WriteAllTexts(Batch(c.texts)));
        const Files::SyncCounts after = Files::SyncCountsOnThisThreadForTesting();
        EXPECT_EQ(after.files - before.files, c.files);
        EXPECT_EQ(after.folders - before.folders, c.folders);
        EXPECT_EQ(after.wholeDisk, before.wholeDisk);
        EXPECT_EQ(OnDisk(), c.texts);
    }
}

// The journal as a kill leaves it part-written or damaged: the start drops it, and with it
// the staged texts, and every target keeps its old text. So does a whole journal whose staged
// text of one target is gone.
TEST_F(SaveBatchTest, AJournalThatDoesNotCheckOutIsDroppedWithTheStagedTexts) {
    // Killed before the journal's folder is synced: the journal is whole on the disk, no
    // target has been replaced.
    constexpr size_t kBeforeTheJournalsFolder = 4 + 3 + 1;
    const fs::path journal = At(BatchJournal::kFileName);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const std::vector<Case> cases = {
        {"empty", [](std::string& text) { text.clear(); }},
        {"its first byte", [](std::string& text) { text.resize(1); }},
        {"cut in the first file line", [](std::string& text) { text.resize(text.find("file ") + 9); }},
        {"cut before the check line", [](std::string& text) { text.resize(text.rfind("end ")); }},
        {"its last byte missing", [](std::string& text) { text.pop_back(); }},
        {"a size changed", [](std::string& text) { text[text.find("file ") + 5] ^= 1; }},
        {"checking out, a target led out of the folder",
         [](std::string& text) {
             BatchJournal led = *BatchJournal::Decode(text);
             led.entries[1].target = "../" + led.entries[1].target.string();
             text = led.Encode();
         }},
        {"whole, a staged text gone",
         [&](std::string&) {
             for (const auto& entry : fs::recursive_directory_iterator(temp_.Path()))
                 if (entry.path().filename().string().starts_with("Orders.json.")) {
                     fs::remove(entry.path());
                     break;
                 }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(kOld);
        Files::SetCommitStopForTesting(kBeforeTheJournalsFolder);
        ASSERT_FALSE(Files::WriteAllTexts(Batch(kNew)));
        Files::SetCommitStopForTesting(std::nullopt);
        std::string text = Files::ReadAllText(journal).value_or("");
        ASSERT_TRUE(BatchJournal::Decode(text)) << "the kill fell after the journal was whole";
        c.damage(text);
        ASSERT_TRUE(Files::WriteAllText(journal, text));
        LogCapture log;
        EXPECT_EQ(Files::RemoveStaleTemporaries(temp_.Path()), 3u + (c.what[0] == 'w' ? 0u : 1u));
        EXPECT_TRUE(log.Contains("Dropped the journal"));
        EXPECT_EQ(OnDisk(), kOld);
    }
}

// A folder found where a target goes after the kill: its rename could only fail once the
// others were made, so none of the batch is applied and the folder stays as it is.
TEST_F(SaveBatchTest, AFolderWhereATargetGoesKeepsEveryOldText) {
    constexpr size_t kBeforeTheFirstRename = 4 + 3 + 1 + 1;
    Lay(kOld);
    Files::SetCommitStopForTesting(kBeforeTheFirstRename);
    ASSERT_FALSE(Files::WriteAllTexts(Batch(kNew)));
    Files::SetCommitStopForTesting(std::nullopt);
    ASSERT_TRUE(fs::remove(At("PlayerPrefs.json")));
    ASSERT_TRUE(fs::create_directory(At("PlayerPrefs.json")));
    LogCapture log;
    Files::RemoveStaleTemporaries(temp_.Path());
    EXPECT_TRUE(log.Contains("a folder is in the way of", LogLevel::Error));
    Texts expected = kOld;
    expected.erase("PlayerPrefs.json");
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_TRUE(fs::is_directory(At("PlayerPrefs.json")));
}

// A target the batch can never write is left out and named; the rest still lands together.
// A failure while staging replaces nothing.
TEST_F(SaveBatchTest, AFailingTargetNeverLeavesTheBatchHalfApplied) {
    Lay(kOld);
    fs::create_directories(At("GameData/Folder.json"));
    std::vector<Files::TextWrite> writes = Batch(kNew);
    writes.push_back({At("GameData/Folder.json"), "{}"});
    writes.push_back({At("missing/Lost.json"), "{}"});
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllTexts(writes));
    EXPECT_TRUE(log.Contains("Folder.json': a folder is in the way", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Lost.json': its folder does not exist", LogLevel::Error));
    EXPECT_EQ(OnDisk(), kNew);

    Lay(kOld);
    Files::SetWriteFaultForTesting(3);
    EXPECT_FALSE(Files::WriteAllTexts(Batch(kNew)));
    Files::SetWriteFaultForTesting(std::nullopt);
    Files::RemoveStaleTemporaries(temp_.Path());
    EXPECT_EQ(OnDisk(), kOld);
}

TEST_F(SaveBatchTest, TheJournalReadsBackWhatWasWrittenWhateverTheNames) {
    BatchJournal journal{BatchJournal::NewId(),
                         {{"GameData/Orders.json", 17, 0x0123456789abcdefull},
                          {"odd name\nwith a \\ and a break.json", 0, 0},
                          {"sub/dir/é.json", 1u << 20, ~0ull}}};
    const std::optional<BatchJournal> read = BatchJournal::Decode(journal.Encode());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, journal.id);
    ASSERT_EQ(read->entries.size(), journal.entries.size());
    for (size_t i = 0; i < journal.entries.size(); ++i) {
        EXPECT_EQ(read->entries[i].target, journal.entries[i].target);
        EXPECT_EQ(read->entries[i].size, journal.entries[i].size);
        EXPECT_EQ(read->entries[i].hash, journal.entries[i].hash);
    }
    EXPECT_NE(BatchJournal::NewId(), BatchJournal::NewId());

    // Checked out, yet not a journal this game writes: nothing of it is followed.
    const std::vector<std::pair<const char*, std::function<void(BatchJournal&)>>> refused = {
        {"a target above the folder", [](BatchJournal& j) { j.entries[0].target = "../PlayerPrefs.json"; }},
        {"a target from the root", [](BatchJournal& j) { j.entries[0].target = "/etc/passwd"; }},
        {"a target through \".\"", [](BatchJournal& j) { j.entries[0].target = "GameData/./a.json"; }},
        {"an empty target", [](BatchJournal& j) { j.entries[0].target.clear(); }},
        {"a target named as a journal", [](BatchJournal& j) { j.entries[0].target = "GameData/merge-zelkin.batch"; }},
        {"a target named as a staged text",
         [](BatchJournal& j) { j.entries[1].target = "Orders.json.0123456789abcdef.staged"; }},
        {"one file only", [](BatchJournal& j) { j.entries.resize(1); }},
        {"an id of other digits", [](BatchJournal& j) { j.id = "batch-0123456789"; }},
    };
    for (const auto& [what, change] : refused) {
        SCOPED_TRACE(what);
        BatchJournal changed = journal;
        change(changed);
        EXPECT_FALSE(BatchJournal::Decode(changed.Encode()));
    }
    EXPECT_EQ(BatchJournal::FolderFor({"/d/GameData/a.json", "/d/PlayerPrefs.json", "/d/GameData/x/b.json"}),
              fs::path("/d"));
    EXPECT_EQ(BatchJournal::FolderFor({"/d/GameData/a.json", "/d/GameData/b.json"}), fs::path("/d/GameData"));
}

}  // namespace
}  // namespace Engine
