#include "engine/io/clean_end_mark.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/io/batch_journal.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Runs of the game on a data folder as its start and its end go: the start settles the folder
// under its own lock (as the game's main does), the end marks it clean or, for a kill, not.
class CleanEndMarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = temp_.Path() / "data";
        fs::create_directories(folder_ / "GameData");
    }
    void TearDown() override {
        LogOutputs::CloseFile();
        DataPath::SetPersistent(temp_.Path());
    }

    fs::path At(const std::string& name) const { return folder_ / name; }
    fs::path Log() const { return At(CleanEndMark::kLogFileName); }

    // A start on `folder` and the first lines of its log.
    void Start(const fs::path& folder) {
        // Handed out in between, so the next hand-out of `folder` is a start on it.
        DataPath::SetPersistent(temp_.Path() / "elsewhere");
        (void)DataPath::Persistent();
        DataPath::SetPersistent(folder);
        DataFolderLock lock;
        std::string why;
        const fs::path held = DataPath::Unsettled();
        ASSERT_EQ(lock.Acquire(held, why), DataFolderLock::Result::Locked) << why;
        DataPath::SettleHeld(held);
        ASSERT_TRUE(LogOutputs::OpenFile(held / CleanEndMark::kLogFileName));
        Log::Info("a run on the folder");
    }
    void EndCleanly() { ASSERT_TRUE(CleanEndMark::EndCleanly(folder_)); }

    // What a kill in the middle of a batch leaves: its journal down, no target renamed yet.
    void PlantInterruptedBatch() {
        ASSERT_TRUE(Files::WriteAllTexts({{At("GameData/Coins.json"), "old"}, {At("GameData/Gems.json"), "old"}}));
        Files::SetCommitStopForTesting(2 + 1 + 1 + 1);
        EXPECT_FALSE(Files::WriteAllTexts({{At("GameData/Coins.json"), "new"}, {At("GameData/Gems.json"), "new"}}));
        Files::SetCommitStopForTesting(std::nullopt);
        ASSERT_TRUE(Files::Exists(At(std::string("GameData/") + BatchJournal::kFileName)));
        ASSERT_EQ(Files::ReadAllText(At("GameData/Coins.json")), "old");
    }
    void ExpectBatchFinished() {
        EXPECT_FALSE(Files::Exists(At(std::string("GameData/") + BatchJournal::kFileName)));
        EXPECT_EQ(Files::ReadAllText(At("GameData/Coins.json")), "new");
        EXPECT_EQ(Files::ReadAllText(At("GameData/Gems.json")), "new");
    }
    // A temporary the sweep removes, where a kill of the last run would have left it.
    fs::path PlantTemporary(const fs::path& folder) {
        const fs::path file = folder / "GameData" / "Coins.json.tmp";
        std::ofstream(file) << "half";
        return file;
    }

    ScopedTempDataPath temp_;
    fs::path folder_;
};

// The start after a clean end looks through no folder: what it finds planted since stays. A
// copy of the folder (a restore) keeps the log and the mark, and is spared the same way. Its
// own run, killed, leaves no mark, so the next start sweeps.
TEST_F(CleanEndMarkTest, ACleanEndSparesTheNextStartItsSweepAndAKillAfterItDoesNot) {
    Start(folder_);
    EndCleanly();
    ASSERT_TRUE(Files::Exists(At(CleanEndMark::kFileName)));
    const fs::path copy = temp_.Path() / "restored";
    fs::copy(folder_, copy, fs::copy_options::recursive);
    const fs::path planted = PlantTemporary(folder_);
    const fs::path plantedInCopy = PlantTemporary(copy);

    Start(folder_);
    EXPECT_TRUE(Files::Exists(planted)) << "the start after a clean end swept";
    EXPECT_FALSE(Files::Exists(At(CleanEndMark::kFileName))) << "the mark outlived the start that read it";
    // The mark's deletion is on the disk before the run's first journal: that batch syncs the
    // data folder once more than the next one.
    const auto foldersSyncedByABatch = [this](const char* text) {
        const size_t before = Files::SyncCountsOnThisThreadForTesting().folders;
        EXPECT_TRUE(Files::WriteAllTexts({{At("GameData/Coins.json"), text}, {At("GameData/Gems.json"), text}}));
        return Files::SyncCountsOnThisThreadForTesting().folders - before;
    };
    const size_t first = foldersSyncedByABatch("first");
    EXPECT_EQ(first, foldersSyncedByABatch("second") + 1);
    Start(copy);
    EXPECT_TRUE(Files::Exists(plantedInCopy)) << "a whole copy of a cleanly ended folder was swept";

    // This run is killed mid-batch.
    Start(folder_);
    PlantInterruptedBatch();
    LogOutputs::CloseFile();
    Start(folder_);
    EXPECT_FALSE(Files::Exists(planted));
    ExpectBatchFinished();
}

// A run between the clean end and this start that knows no mark (an older version) starts its
// log anew or writes to it; killed mid-batch, it leaves a journal beside a mark that is whole.
TEST_F(CleanEndMarkTest, ARunThatLeftNoMarkAfterACleanEndMakesTheStartFinishItsBatch) {
    const std::vector<std::pair<std::string, void (*)(const fs::path&)>> runs = {
        {"its log started anew", [](const fs::path& log) {
             fs::rename(log, log.parent_path() / "merge-zelkin.previous.log");
             std::ofstream(log) << "2026-06-01 09:30:00.000 [info] Data folder: ...\n";
         }},
        {"lines appended to the log", [](const fs::path& log) {
             std::ofstream(log, std::ios::app) << "2026-06-01 09:30:00.000 [info] Data folder: ...\n";
         }},
        {"the log gone", [](const fs::path& log) { fs::remove(log); }},
        // As long as the last, but ending otherwise.
        {"the log rewritten at its size", [](const fs::path& log) {
             const auto size = fs::file_size(log);
             std::ofstream(log, std::ios::trunc) << std::string(size, 'x');
         }},
    };
    for (const auto& [how, run] : runs) {
        SCOPED_TRACE(how);
        Start(folder_);
        EndCleanly();
        run(Log());
        PlantInterruptedBatch();
        Start(folder_);
        ExpectBatchFinished();
        LogOutputs::CloseFile();
    }
}

// A mark that cannot be read as one is named in one line and the start sweeps as it would
// without one; the mark does not outlive that start.
TEST_F(CleanEndMarkTest, ACorruptMarkMakesTheStartSweepWithOneLine) {
    const std::vector<std::pair<std::string, std::string>> corrupt = {
        {"", "its first line"},
        {"\x01\xff garbage", "its first line"},
        {"merge-zelkin clean end\ntoken 12ab\nlog 10\n", "token"},
        {"merge-zelkin clean end\ntoken 0123456789abcdef0123456789abcdef\nlog ten\n", "log"},
        {"merge-zelkin clean end\ntoken 0123456789abcdef0123456789abcdef\nlog 99999999999999999999999\n", "log"},
        {"merge-zelkin clean end\ntoken 0123456789abcdef0123456789abcdef\n", "log"},
        {"merge-zelkin clean end\ntoken 0123456789abcdef0123456789abcdef\nlog 10\nmore\n", "the end of the file"},
    };
    for (const auto& [text, field] : corrupt) {
        SCOPED_TRACE(field);
        Start(folder_);
        EndCleanly();
        std::ofstream(At(CleanEndMark::kFileName), std::ios::trunc | std::ios::binary) << text;
        const fs::path planted = PlantTemporary(folder_);
        LogCapture log;
        Start(folder_);
        EXPECT_FALSE(Files::Exists(planted)) << "a corrupt mark spared the start its sweep";
        EXPECT_FALSE(Files::Exists(At(CleanEndMark::kFileName)));
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("'" + At(CleanEndMark::kFileName).string() + "' is corrupt (" + field + ")",
                                 LogLevel::Warning));
        LogOutputs::CloseFile();
    }
}

// A second copy started while one runs is refused the folder: it takes neither the running
// copy's half-done writes nor the mark that copy's folder holds.
TEST_F(CleanEndMarkTest, ACopyRefusedTheFolderLeavesTheMarkAlone) {
    Start(folder_);
    EndCleanly();
    const std::string mark = *Files::ReadAllText(At(CleanEndMark::kFileName));
    DataFolderLock running;
    std::string why;
    ASSERT_EQ(running.Acquire(folder_, why), DataFolderLock::Result::Locked) << why;
    DataPath::SetPersistent(temp_.Path() / "elsewhere");
    (void)DataPath::Persistent();
    DataPath::SetPersistent(folder_);
    (void)DataPath::Unsettled();
    DataFolderLock second;
    ASSERT_EQ(second.Acquire(folder_, why), DataFolderLock::Result::InUse);
    (void)DataPath::Persistent();
    EXPECT_EQ(Files::ReadAllText(At(CleanEndMark::kFileName)), mark);
}

}  // namespace
}  // namespace Engine
