/*
 * Checks the file layer that saves rest on: a write goes to a temporary first and then takes the
 * target's place, so a reader finds the whole old text or the whole new one. The tests work in a
 * temporary data folder of their own and provoke trouble through a write fault, planted leftovers,
 * a held lock or a folder where a file should be. Log captures show which failures are reported
 * and which cases stay quiet. Sweeping leftovers belongs to the data folder's hand-out, so those
 * tests switch to another folder and back to trigger it.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/data_path.h"
#include "engine/time/clock.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // The fault is static and stays set until cleared, so a test that ends with it on would break
    // the writes of the next one.
    void TearDown() override { Files::SetWriteFaultForTesting(std::nullopt); }

    fs::path At(const std::string& name) const { return temp_.Path() / name; }

    ScopedTempDataPath temp_;
};

TEST_F(FilesTest, WriteThenReadGivesTheExactBytesAndReplacesOldContent) {
    // The explicit length keeps the NUL after "a", where a C string would end. It counts the 11
    // bytes written out plus the literal's closing NUL, so the text also ends in a zero byte.
    const std::string binary("a\0b\r\n\xff\xfe end", 12);
    ASSERT_TRUE(Files::WriteAllText(At("x.json"), "old content that is longer"));
    ASSERT_TRUE(Files::WriteAllText(At("x.json"), binary));
    EXPECT_EQ(Files::ReadAllText(At("x.json")), binary);
    EXPECT_FALSE(Files::Exists(Files::TemporaryPathFor(At("x.json"))));

    // An empty file reads back as an empty string, not as nullopt, which stands for a file that
    // could not be read.
    ASSERT_TRUE(Files::WriteAllText(At("x.json"), ""));
    EXPECT_EQ(Files::ReadAllText(At("x.json")), std::string());
}

// A report that several copies of the game write (where each object is drawn): one copy's
// write must leave another's half-written temporary where it is, whatever name that one took.
TEST_F(FilesTest, ASharedReportLeavesAnotherWritersTemporaryAlone) {
    const fs::path target = At("drawn.json");
    const fs::path shared = Files::TemporaryPathFor(target);
    const fs::path another = Files::OwnTemporaryPathFor(target);
    // Each call gives a new name, so the path in `another` has to be kept; asking again would not
    // find that file.
    EXPECT_NE(Files::OwnTemporaryPathFor(target), another);
    {
        // Each unnamed stream closes at the end of its statement, so both halves are on the disk
        // before the report is written.
        std::ofstream(shared) << "{\"half\":";
        std::ofstream(another) << "{\"other half\":";
    }
    ASSERT_TRUE(Files::WriteSharedReport(target, "{\"drawn\":[]}"));
    EXPECT_EQ(Files::ReadAllText(target), "{\"drawn\":[]}");
    EXPECT_EQ(Files::ReadAllText(shared), "{\"half\":");
    EXPECT_EQ(Files::ReadAllText(another), "{\"other half\":");
    // Only the planted file is left, so the report's own temporary did not stay behind. The shared
    // one has another ending and is checked by its content above.
    EXPECT_EQ(Files::ListFiles(temp_.Path(), "*.part"), std::vector<fs::path>{another});
}

// A crash at any byte of a write leaves the target as the complete old text (or absent when
// there was none), never a mix; the next good write gives the complete new text.
TEST_F(FilesTest, InterruptedWriteNeverLeavesHalfAFile) {
    const std::string oldText(300, 'o');
    const std::string newText = "{\"new\":" + std::string(500, 'n') + "}";
    const fs::path target = At("save.json");
    const fs::path temporary = Files::TemporaryPathFor(target);

    // newText is 7 + 500 + 1 = 508 bytes, so the write stops after 0, 1, 254, 507 and 508 bytes.
    // At 508 the temporary is complete but has not replaced the target, and the write must still
    // count as failed.
    for (size_t stopAfter : {size_t{0}, size_t{1}, newText.size() / 2, newText.size() - 1, newText.size()}) {
        SCOPED_TRACE(stopAfter);
        // Puts the old text back, since the pass before ended with the new one in place.
        ASSERT_TRUE(Files::WriteAllText(target, oldText));
        Files::SetWriteFaultForTesting(stopAfter);
        LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(target, newText));
        EXPECT_TRUE(log.Contains(target.string(), LogLevel::Error));
        EXPECT_EQ(Files::ReadAllText(target), oldText);
        // What a crash leaves behind is only ever the temporary, never the target.
        EXPECT_EQ(Files::ReadAllText(temporary), newText.substr(0, stopAfter));
        // The pattern must not match the temporary, or a listing of saves would pick up half a
        // file.
        EXPECT_EQ(Files::ListFiles(temp_.Path(), "*.json"), std::vector<fs::path>{target});

        Files::SetWriteFaultForTesting(std::nullopt);
        // The good write must cope with the partial temporary left in its way and leave none
        // behind.
        ASSERT_TRUE(Files::WriteAllText(target, newText));
        EXPECT_EQ(Files::ReadAllText(target), newText);
        EXPECT_FALSE(Files::Exists(temporary));
    }

    const fs::path fresh = At("fresh.json");
    // With no old file to keep, a write stopped after 3 bytes must leave the target absent.
    // TearDown clears this fault.
    Files::SetWriteFaultForTesting(3);
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllText(fresh, newText));
    EXPECT_FALSE(Files::Exists(fresh));
}

// A text the file already holds is not written again: no write, no new modification time.
TEST_F(FilesTest, WritingTheTextTheFileHoldsWritesNothing) {
    const fs::path target = At("same.json");
    ASSERT_TRUE(Files::WriteAllText(target, "{\"a\":1}"));
    // Moved an hour back, so that a rewrite would show in the time even on a file system with
    // coarse time stamps.
    fs::last_write_time(target, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back instead of reusing the value just set, which the file system may have rounded.
    const fs::file_time_type written = fs::last_write_time(target);
    // The counter runs on over the whole process, so only its difference from here has a meaning.
    const size_t writes = Files::WritesMadeForTesting();

    EXPECT_TRUE(Files::WriteAllText(target, "{\"a\":1}"));
    EXPECT_EQ(fs::last_write_time(target), written);
    EXPECT_EQ(Files::WritesMadeForTesting(), writes);

    // One byte more, one byte less, one byte other: each is written.
    for (const char* text : {"{\"a\":1} ", "{\"a\":1", "{\"a\":2}", ""}) {
        // Each text also differs from the one written just before it, so none is skipped and the
        // four passes make exactly four writes. The change to "{\"a\":2}" keeps the length at 7
        // bytes, so comparing sizes alone would miss it.
        EXPECT_TRUE(Files::WriteAllText(target, text));
        EXPECT_EQ(Files::ReadAllText(target), text);
    }
    EXPECT_EQ(Files::WritesMadeForTesting(), writes + 4);
    EXPECT_NE(fs::last_write_time(target), written);
}

// The temporaries that interrupted writes left, anywhere below the data folder, go at start;
// nothing else does.
TEST_F(FilesTest, StaleTemporariesAreRemovedWhenTheDataFolderIsFirstHandedOut) {
    fs::create_directories(At("GameData/Events"));
    // Four leftovers at three depths: beside the preferences, in GameData and in a folder below
    // it.
    for (const char* name : {"PlayerPrefs.json.tmp", "GameData/Coins.json.tmp", "GameData/Events/Dig.json.tmp",
                             "GameData/Coins.json.0123456789abcdef.staged"})
        std::ofstream(At(name)) << "half";
    // A data folder named on the command line may hold the player's own files.
    fs::create_directories(At("Notes"));
    // Near misses that must stay: "tmp" has no dot before it, "x.tmp.json" has the ending in the
    // middle, and the files in Notes end like temporaries but are not the game's.
    for (const char* name : {"PlayerPrefs.json", "GameData/Coins.json", "GameData/tmp", "GameData/x.tmp.json",
                             "Notes/draft.tmp", "Notes/letter.txt.tmp", "Notes/plan.staged", "Notes/a.draft.staged"})
        std::ofstream(At(name)) << "whole";

    const fs::path other = At("other");
    fs::create_directories(other);
    // The sweep runs when the handed-out folder changes, so another folder has to be handed out
    // before the return to this one counts as a first time.
    DataPath::SetPersistent(other);
    (void)DataPath::Persistent();
    LogCapture log;
    DataPath::SetPersistent(temp_.Path());
    EXPECT_EQ(DataPath::Persistent(), temp_.Path());
    // The count matches the four planted leftovers, so nothing under Notes was taken.
    EXPECT_TRUE(log.Contains("Removed 4 temporary file(s)", LogLevel::Info));

    std::vector<std::string> left;
    // Folders are left out, so the empty "other" does not appear in the list.
    for (const auto& entry : fs::recursive_directory_iterator(temp_.Path()))
        if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(temp_.Path()).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"GameData/Coins.json", "GameData/tmp", "GameData/x.tmp.json",
                                              "Notes/a.draft.staged", "Notes/draft.tmp", "Notes/letter.txt.tmp",
                                              "Notes/plan.staged", "PlayerPrefs.json"}));
    // A folder that does not exist has nothing to remove, and that is not a failure.
    EXPECT_EQ(Files::RemoveStaleTemporaries(At("missing")), 0u);
}

// A second copy started on a folder that a running copy holds is refused it, and must not
// take the running copy's half-done writes for a kill's leftovers on its way out.
TEST_F(FilesTest, AHeldDataFolderKeepsItsTemporariesUntilItIsFree) {
    const fs::path held = At("held");
    fs::create_directories(held / "GameData");
    const fs::path staged = held / "GameData" / "Coins.json.0123456789abcdef.staged";
    std::ofstream(staged) << "in flight";
    DataFolderLock running;
    std::string why;
    // The lock is taken within this same process, and that is enough for the hand-out below to
    // find the folder held.
    ASSERT_EQ(running.Acquire(held, why), DataFolderLock::Result::Locked) << why;

    LogCapture log;
    DataPath::SetPersistent(held);
    // The folder is still handed out; only the sweep is left undone, with a warning.
    EXPECT_EQ(DataPath::Persistent(), held);
    EXPECT_TRUE(Files::Exists(staged));
    EXPECT_TRUE(log.Contains("held by a running copy", LogLevel::Warning));

    running.Release();
    // Releasing the lock sweeps nothing by itself. The detour through another folder makes the
    // next hand-out of the held one a new start on it.
    DataPath::SetPersistent(temp_.Path());
    (void)DataPath::Persistent();
    DataPath::SetPersistent(held);
    (void)DataPath::Persistent();
    EXPECT_FALSE(Files::Exists(staged));
    DataPath::SetPersistent(temp_.Path());
}

TEST_F(FilesTest, CopyAsideKeepsEveryEarlierCopy) {
    // The clock stands still, so both copies below ask for the same time stamp and the second has
    // to find a free name.
    ScopedClock clock(DateTime(2026, 3, 2, 9, 30, 5, DateTimeKind::Utc));
    const fs::path target = At("Coins.json");
    EXPECT_EQ(Files::CopyAside(target, ".corrupt"), std::nullopt);  // no file
    ASSERT_TRUE(Files::WriteAllText(target, "one"));
    // 2 March 2026, 09:30:05 becomes "20260302-093005", placed between the file's name and the
    // suffix.
    EXPECT_EQ(Files::CopyAside(target, ".corrupt"), At("Coins.json.20260302-093005.corrupt"));
    ASSERT_TRUE(Files::WriteAllText(target, "two"));
    // The first name is taken, so "-1" follows the time stamp and the earlier copy keeps its text.
    EXPECT_EQ(Files::CopyAside(target, ".corrupt"), At("Coins.json.20260302-093005-1.corrupt"));
    EXPECT_EQ(Files::ReadAllText(At("Coins.json.20260302-093005.corrupt")), "one");
    EXPECT_EQ(Files::ReadAllText(At("Coins.json.20260302-093005-1.corrupt")), "two");
    // The file is copied, not moved, so the target stays in place.
    EXPECT_EQ(Files::ReadAllText(target), "two");
}

TEST_F(FilesTest, FailuresAreLoggedWithThePathAndMissingFilesAreQuiet) {
    LogCapture log;
    const fs::path inMissingFolder = At("no/such/folder/x.json");
    // A write does not create the folders above its target; the caller has to do that first.
    EXPECT_FALSE(Files::WriteAllText(inMissingFolder, "x"));
    EXPECT_TRUE(log.Contains(inMissingFolder.string(), LogLevel::Error));
    EXPECT_FALSE(Files::Exists(inMissingFolder.parent_path()));

    log.Clear();
    EXPECT_EQ(Files::ReadAllText(At("missing.json")), std::nullopt);
    // A missing parent folder counts as a missing file too, and neither is logged.
    EXPECT_EQ(Files::ReadAllText(At("missing/inside.json")), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());

    ASSERT_TRUE(Files::CreateDirectories(At("folder")));
    // Something is there but cannot be read as a file: the result is the same nullopt, but this
    // time with an error in the log.
    EXPECT_EQ(Files::ReadAllText(At("folder")), std::nullopt);
    EXPECT_TRUE(log.Contains(At("folder").string(), LogLevel::Error));

    log.Clear();
    EXPECT_FALSE(Files::WriteAllText(At("folder"), "x"));  // a folder is in the way
    EXPECT_TRUE(Files::DirectoryExists(At("folder")));
    // A write that fails because its target is a folder cleans up its temporary, unlike the
    // simulated crash, which leaves one.
    EXPECT_FALSE(Files::Exists(Files::TemporaryPathFor(At("folder"))));
    // The log was cleared just before the write, so this is its one error: a failure is not
    // reported twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, ListFilesMatchesThePatternAndSortsByName) {
    // Near misses for "*.json": "json" has no dot, "x.JSON" differs in case, and "a.json.tmp" has
    // the ending in the middle.
    for (const char* name : {"b.json", "a.json", "C.json", "notes.txt", "a.json.tmp", "json", "x.JSON"})
        ASSERT_TRUE(Files::WriteAllText(At(name), name));
    // A folder whose name fits the pattern: it must not be listed as a file, nor may the file
    // inside it be.
    ASSERT_TRUE(Files::CreateDirectories(At("folder.json")));
    ASSERT_TRUE(Files::WriteAllText(At("folder.json/inner.json"), "{}"));

    auto names = [&](std::string_view pattern) {
        std::vector<std::string> result;
        for (const fs::path& p : Files::ListFiles(temp_.Path(), pattern)) {
            // Only direct children are listed.
            EXPECT_EQ(p.parent_path(), temp_.Path());
            result.push_back(p.filename().string());
        }
        return result;
    };
    using Names = std::vector<std::string>;
    // Names sort by byte value, so the capital "C" comes before "a".
    EXPECT_EQ(names("*.json"), (Names{"C.json", "a.json", "b.json"}));
    // Without a star the pattern is a whole name to match.
    EXPECT_EQ(names("notes.txt"), Names{"notes.txt"});
    EXPECT_EQ(names("a*"), (Names{"a.json", "a.json.tmp"}));
    EXPECT_EQ(names("*"), (Names{"C.json", "a.json", "a.json.tmp", "b.json", "json", "notes.txt", "x.JSON"}));
    EXPECT_EQ(names("missing.json"), Names{});
    EXPECT_TRUE(Files::ListFiles(At("no-such-folder"), "*.json").empty());

    // The folders come from the same read, sorted the same way; a missing folder, or a file
    // where the folder should be, is quietly empty.
    ASSERT_TRUE(Files::CreateDirectories(At("B")));
    ASSERT_TRUE(Files::CreateDirectories(At("a")));
    const Files::FolderListing listing = Files::ListFolder(temp_.Path(), "*.json");
    Names folders;
    for (const fs::path& p : listing.folders) folders.push_back(p.filename().string());
    // The pattern filters the files only: "B" and "a" do not fit "*.json" and are listed all the
    // same.
    EXPECT_EQ(folders, (Names{"B", "a", "folder.json"}));
    EXPECT_EQ(listing.files, Files::ListFiles(temp_.Path(), "*.json"));
    LogCapture log;
    for (const char* absent : {"no-such-folder", "notes.txt", "no-such-folder/below"}) {
        const Files::FolderListing none = Files::ListFolder(At(absent), "*");
        EXPECT_TRUE(none.files.empty() && none.folders.empty()) << absent;
    }
    EXPECT_TRUE(log.Entries().empty());
}

// A caller that reads without looking first tells a missing file from one that failed to read.
TEST_F(FilesTest, AReadTellsAMissingFileFromAFailedOne) {
    ASSERT_TRUE(Files::WriteAllText(At("x.json"), "{}"));
    ASSERT_TRUE(Files::CreateDirectories(At("folder")));
    struct Case {
        const char* name;
        bool read;
        bool missing;
    };
    // A path that runs through a plain file counts as missing, as nothing can exist there. A
    // folder read as a file is present but unreadable, so both answers are false.
    for (const Case& c : {Case{"x.json", true, false}, Case{"missing.json", false, true},
                          Case{"x.json/below.json", false, true}, Case{"folder", false, false}}) {
        // Starts as the opposite of the expected answer, so a read that leaves the flag untouched
        // fails the test, whichever answer is due.
        bool missing = !c.missing;
        EXPECT_EQ(Files::ReadAllText(At(c.name), &missing).has_value(), c.read) << c.name;
        EXPECT_EQ(missing, c.missing) << c.name;
    }
}

TEST_F(FilesTest, SanitizeFileNameMakesOnePathComponent) {
    // Separators, control characters and reserved signs become one underscore each, so the four
    // signs after "z" give four. "." and ".." would name a folder and are replaced whole, while
    // "...", a leading dot, spaces and non-ASCII letters stay.
    const std::pair<std::string, std::string> cases[] = {
        {"SlotMachineDataManager", "SlotMachineDataManager"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {std::string("a\0b", 3), "a_b"},
        {"tab\there\nand\x7f", "tab_here_and_"},
        {"w:x*y?z\"<>|", "w_x_y_z____"},
        {".", "_"},
        {"..", "_"},
        {"", "_"},
        {"...", "..."},
        {".hidden", ".hidden"},
        {"Größe 日本 ✓", "Größe 日本 ✓"},
        {" spaced  ", " spaced  "},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Files::SanitizeFileName(input), expected) << input;
}

TEST_F(FilesTest, DeletingFilesAndFolders) {
    ASSERT_TRUE(Files::CreateDirectories(At("root/a/b")));
    ASSERT_TRUE(Files::WriteAllText(At("root/a/b/deep.json"), "1"));
    ASSERT_TRUE(Files::WriteAllText(At("root/top.json"), "2"));

    LogCapture log;
    // Each call refuses the wrong kind of target: a file for the folder delete, a folder for the
    // file delete. The empty path is refused as well, which makes the three errors counted below.
    EXPECT_FALSE(Files::DeleteDirectoryRecursive(At("root/top.json")));
    EXPECT_FALSE(Files::DeleteFile(At("root/a")));
    EXPECT_FALSE(Files::DeleteDirectoryRecursive(""));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(Files::Exists(At("root/top.json")));

    EXPECT_TRUE(Files::DeleteFile(At("root/top.json")));
    EXPECT_FALSE(Files::Exists(At("root/top.json")));
    EXPECT_TRUE(Files::DeleteDirectoryRecursive(At("root")));
    EXPECT_FALSE(Files::Exists(At("root")));
    // Already gone counts as done.
    EXPECT_TRUE(Files::DeleteFile(At("root/top.json")));
    EXPECT_TRUE(Files::DeleteDirectoryRecursive(At("root")));
}

TEST_F(FilesTest, CreateDirectoriesMakesParentsAndReportsAFileInTheWay) {
    EXPECT_TRUE(Files::CreateDirectories(At("x/y/z")));
    EXPECT_TRUE(Files::DirectoryExists(At("x/y/z")));
    // A folder that is already there counts as success, so callers need not look first.
    EXPECT_TRUE(Files::CreateDirectories(At("x/y/z")));

    ASSERT_TRUE(Files::WriteAllText(At("plain"), ""));
    LogCapture log;
    // "plain" is a file and cannot hold a folder; the error names the whole path asked for.
    EXPECT_FALSE(Files::CreateDirectories(At("plain/sub")));
    EXPECT_TRUE(log.Contains(At("plain/sub").string(), LogLevel::Error));
}

}  // namespace
}  // namespace Engine
