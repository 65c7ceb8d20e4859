#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "support/file_modes.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets the umask for the test and puts the old one back.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

class PrivateModesTest : public ::testing::TestWithParam<mode_t> {
protected:
    ScopedTempDataPath temp_;
};

// What the game makes is 0700 or 0600 under a umask that would open it to everyone and
// under one that would take the owner's own rights.
TEST_P(PrivateModesTest, WhatTheGameCreatesIsForTheUserAlone) {
    const fs::path root = temp_.Path() / "data";
    {
        ScopedUmask mask(GetParam());
        ASSERT_TRUE(Files::CreateDirectories(root / "analytics" / "deep"));
        ASSERT_TRUE(Files::WriteAllText(root / "install_id", "id"));
        ASSERT_TRUE(Files::AppendText(root / "analytics" / "events.jsonl", "{}\n"));
        ASSERT_TRUE(Files::CopyAside(root / "install_id", ".bad"));
        DataFolderLock lock;
        std::string why;
        ASSERT_EQ(lock.Acquire(root, why), DataFolderLock::Result::Locked) << why;
    }
    EXPECT_EQ(FileModeOf(root), 0700u);
    EXPECT_EQ(FileModeOf(root / "analytics"), 0700u);
    EXPECT_EQ(FileModeOf(root / "analytics" / "deep"), 0700u);
    EXPECT_EQ(FileModeOf(root / "install_id"), 0600u);
    EXPECT_EQ(FileModeOf(root / "analytics" / "events.jsonl"), 0600u);
    EXPECT_EQ(FileModeOf(root / DataFolderLock::kFileName), 0600u);
    size_t copies = 0;
    for (const fs::path& copy : Files::ListFiles(root, "install_id.*.bad")) {
        EXPECT_EQ(FileModeOf(copy), 0600u) << copy;
        ++copies;
    }
    EXPECT_EQ(copies, 1u);
}

INSTANTIATE_TEST_SUITE_P(Umasks, PrivateModesTest, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{0277}));

TEST(PrivateModes, AFolderThatExistsKeepsItsModeAndAFileInTheWayIsReported) {
    ScopedTempDataPath temp;
    const fs::path shared = temp.Path() / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0750);
    EXPECT_TRUE(Files::CreateDirectories(shared));
    EXPECT_EQ(FileModeOf(shared), 0750u);

    std::ofstream(temp.Path() / "file") << "x";
    std::error_code error;
    EXPECT_FALSE(Files::CreateDirectories(temp.Path() / "file" / "below", error));
    EXPECT_TRUE(error);
}

TEST(PrivateModes, AnOlderRunsFilesAreNarrowedOnceWithOneLine) {
    ScopedTempDataPath temp;
    const fs::path root = temp.Path() / "old";
    const fs::path outside = temp.Path() / "outside.txt";
    fs::create_directories(root / "analytics");
    std::ofstream(root / "install_id") << "id";
    std::ofstream(root / "analytics" / "design_analytics.jsonl") << "{}\n";
    std::ofstream(outside) << "not the game's";
    ::chmod(root.c_str(), 0755);
    ::chmod((root / "analytics").c_str(), 0775);
    ::chmod((root / "install_id").c_str(), 0644);
    ::chmod((root / "analytics" / "design_analytics.jsonl").c_str(), 0666);
    ::chmod(outside.c_str(), 0644);
    fs::create_symlink(outside, root / "link");

    LogCapture log;
    EXPECT_EQ(Files::RestrictToOwner(root), 4u);
    EXPECT_EQ(FileModeOf(root), 0700u);
    EXPECT_EQ(FileModeOf(root / "analytics"), 0700u);
    EXPECT_EQ(FileModeOf(root / "install_id"), 0600u);
    EXPECT_EQ(FileModeOf(root / "analytics" / "design_analytics.jsonl"), 0600u);
    // A link is not followed out of the folder.
    EXPECT_EQ(FileModeOf(outside), 0644u);
    EXPECT_EQ(log.Count(LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains("for this user alone", LogLevel::Info));

    log.Clear();
    EXPECT_EQ(Files::RestrictToOwner(root), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

// The start's pass is made once for a folder: once marked, a copy of the folder (which takes
// the modes of wherever it was copied from) is not walked again, and an unmarked folder still is.
TEST(PrivateModes, TheStartsPassMarksTheFolderAndAMarkedFolderIsNotWalked) {
    ScopedTempDataPath temp;
    const fs::path root = temp.Path() / "player";
    fs::create_directories(root / "GameData");
    std::ofstream(root / "GameData" / "Record.json") << "{}";
    ::chmod(root.c_str(), 0755);
    ::chmod((root / "GameData").c_str(), 0755);
    ::chmod((root / "GameData" / "Record.json").c_str(), 0644);

    EXPECT_EQ(Files::RestrictToOwnerOnce(root), 3u);
    EXPECT_EQ(FileModeOf(root / "GameData" / "Record.json"), 0600u);
    ASSERT_TRUE(fs::is_regular_file(root / Files::kOwnerOnlyMarkName));
    EXPECT_EQ(FileModeOf(root / Files::kOwnerOnlyMarkName), 0600u);

    // The folder copied whole with the modes of a checkout: the mark came along.
    ::chmod(root.c_str(), 0755);
    ::chmod((root / "GameData" / "Record.json").c_str(), 0644);
    EXPECT_EQ(Files::RestrictToOwnerOnce(root), 0u);
    EXPECT_EQ(FileModeOf(root / "GameData" / "Record.json"), 0644u);

    // Without the mark the pass runs as before, and marks the folder again.
    fs::remove(root / Files::kOwnerOnlyMarkName);
    EXPECT_EQ(Files::RestrictToOwnerOnce(root), 2u);
    EXPECT_EQ(FileModeOf(root), 0700u);
    EXPECT_TRUE(fs::is_regular_file(root / Files::kOwnerOnlyMarkName));

    // A private folder of an earlier start of this version is marked without a walk, and no
    // folder is made where there is none.
    const fs::path fresh = temp.Path() / "fresh";
    ASSERT_TRUE(Files::CreateDirectories(fresh));
    EXPECT_EQ(Files::RestrictToOwnerOnce(fresh), 0u);
    EXPECT_TRUE(fs::is_regular_file(fresh / Files::kOwnerOnlyMarkName));
    EXPECT_EQ(Files::RestrictToOwnerOnce(temp.Path() / "missing"), 0u);
    EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
}

// A start does not walk a data folder that is already for this user alone: with the folder
// itself narrowed last, nothing below it is open to others, whatever its own mode says.
TEST(PrivateModes, APrivateFolderIsNotWalkedAgain) {
    ScopedTempDataPath temp;
    const fs::path root = temp.Path() / "kept";
    fs::create_directories(root / "GameData");
    std::ofstream(root / "GameData" / "record.json") << "{}";
    ::chmod((root / "GameData").c_str(), 0700);
    ::chmod((root / "GameData" / "record.json").c_str(), 0644);
    ::chmod(root.c_str(), 0700);
    EXPECT_EQ(Files::RestrictToOwner(root), 0u);
    EXPECT_EQ(FileModeOf(root / "GameData" / "record.json"), 0644u);

    // Opened to others again: the whole pass runs once more.
    ::chmod(root.c_str(), 0750);
    EXPECT_EQ(Files::RestrictToOwner(root), 2u);
    EXPECT_EQ(FileModeOf(root / "GameData" / "record.json"), 0600u);
    EXPECT_EQ(FileModeOf(root), 0700u);
}

}  // namespace
}  // namespace Engine
