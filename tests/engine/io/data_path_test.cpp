/*
 * Checks which folder DataPath hands out and what becomes of the folders made for tests. The
 * setting is shared by the whole process, so the tests change it inside a ScopedTempDataPath,
 * which puts the previous one back, and change environment variables through a scoped helper.
 * Setting a folder and handing it out are separate steps: creating it and cleaning it wait for the
 * call to Persistent.
 */
#include "engine/io/data_path.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // A null value clears the variable, which is a different case from setting it to an empty
    // text.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DataPathTest, DefaultFollowsXdgDataHomeAndIgnoresRelativeValues) {
    // Pins the fallback, so the expected paths do not depend on who runs the test.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataPath::Default(), fs::path("/data/xdg/merge-zelkin"));
    }
    // A value that is not an absolute path is passed over, and the default falls back to the
    // folder under HOME.
    for (const char* ignored : {"relative/dir", ""}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataPath::Default(), fs::path("/home/player/.local/share/merge-zelkin")) << ignored;
    }
    // The same fallback when the variable is not there at all.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataPath::Default(), fs::path("/home/player/.local/share/merge-zelkin"));
}

TEST(DataPathTest, OverrideIsMadeAbsoluteCreatedOnUseAndRemovable) {
    ScopedTempDataPath outer;
    const fs::path wanted = outer.Path() / "nested" / "data";
    DataPath::SetPersistent(wanted);
    // Setting the path creates nothing; the call to Persistent on the next line makes both missing
    // levels.
    EXPECT_FALSE(Files::Exists(wanted));
    EXPECT_EQ(DataPath::Persistent(), wanted);
    EXPECT_TRUE(Files::DirectoryExists(wanted));

    const fs::path cwd = fs::current_path();
    // A relative path is tied to the working directory when it is set, so the override reads back
    // as an absolute path.
    DataPath::SetPersistent("relative-data");
    EXPECT_EQ(DataPath::Override(), cwd / "relative-data");

    // An empty path takes the override away.
    DataPath::SetPersistent({});
    EXPECT_EQ(DataPath::Override(), std::nullopt);
}

TEST(DataPathTest, AFolderReachedThroughALinkIsHandedOutAsItsRealPathAndSoIsWhatLiesBesideIt) {
    ScopedTempDataPath outer;
    const fs::path real = outer.Path() / "real";
    ASSERT_TRUE(Files::CreateDirectories(real));
    // Planted before the folder is first handed out, so that the first pass of the loop below has
    // something to clean.
    ASSERT_TRUE(Files::WriteAllText(real / "PlayerPrefs.json.tmp", "{"));
    std::error_code ec;
    fs::create_directory_symlink(real, outer.Path() / "link", ec);
    ASSERT_FALSE(ec) << ec.message();
    struct Case {
        const char* what;
        fs::path given;
    };
    // Appending an empty component gives "link/", whose filename() is empty. A neighbour named
    // from the path as given would lose the folder's name, yet all three cases must give
    // "real.store".
    const Case cases[] = {
        {"the link", outer.Path() / "link"},
        {"the link with a trailing separator", outer.Path() / "link" / ""},
        {"the real folder", real},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataPath::SetPersistent(c.given);
        EXPECT_EQ(DataPath::Persistent(), real);
        // The store's books follow the folder, not the name it was reached by.
        EXPECT_EQ(DataPath::Beside(".store"), outer.Path() / "real.store");
    }
    EXPECT_FALSE(Files::Exists(real / "PlayerPrefs.json.tmp")) << "the interrupted write is cleaned in the real folder";
    DataPath::SetPersistent(outer.Path());
}

TEST(DataPathTest, ScopedTempDataPathIsFreshAndRestoresThePreviousSetting) {
    ScopedTempDataPath outer;
    // Declared outside the block, so the path can still be checked after the inner scope has
    // removed its folder.
    fs::path innerPath;
    {
        ScopedTempDataPath inner;
        innerPath = inner.Path();
        EXPECT_NE(innerPath, outer.Path());
        EXPECT_EQ(DataPath::Persistent(), innerPath);
        EXPECT_TRUE(Files::ListFiles(innerPath, "*").empty());
        ASSERT_TRUE(Files::WriteAllText(innerPath / "left.json", "{}"));
        // A service's folder beside it is named after it, and goes with it.
        const fs::path beside = DataPath::Beside(".store");
        EXPECT_EQ(beside, innerPath.parent_path() / (innerPath.filename().string() + ".store"));
        ASSERT_TRUE(Files::CreateDirectories(beside));
        ASSERT_TRUE(Files::WriteAllText(beside / "ledger.json", "{}"));
    }
    EXPECT_FALSE(Files::Exists(innerPath));
    EXPECT_FALSE(Files::Exists(innerPath.parent_path() / (innerPath.filename().string() + ".store")));
    EXPECT_EQ(DataPath::Persistent(), outer.Path());
}

TEST(DataPathTest, TestFoldersLeftByEndedProcessesAreRemovedOnceQuiet) {
    // A process that has ended: a child that exits at once, reaped.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers the child inherited from the test program.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    int status = 0;
    // Until it is reaped, an ended child still occupies its process number; after this the number
    // belongs to no process unless the system hands it out again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const fs::path base = fs::temp_directory_path();
    const std::string prefix = "mz-leftover-test";
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& name, bool old) {
        const fs::path path = base / name;
        fs::create_directories(path / "GameData");
        // The time is set last, because creating GameData inside the folder renews the folder's
        // own modification time.
        if (old) fs::last_write_time(path, longAgo);
        return path;
    };
    // A leftover goes only when its name has the made form, its process has ended and it has been
    // quiet for a while. The folders kept below each break one of these: a fresh time, a live
    // process number, no number at all, or a last part of another form.
    const fs::path crashed = make(prefix + "-" + std::to_string(child) + "-aB3dE9", true);
    const fs::path crashedBeside = make(prefix + "-" + std::to_string(child) + "-aB3dE9.store", true);
    const fs::path justCrashed = make(prefix + "-" + std::to_string(child) + "-fresh1", false);
    const fs::path running = make(prefix + "-" + std::to_string(::getpid()) + "-live12", true);
    const fs::path foreign = make(prefix + "-notapid-x", true);
    // Same stem and an ended process, but not a name this process space ever makes.
    const fs::path notMade = make(prefix + "-" + std::to_string(child) + "-holiday-photos", true);

    // Making a new folder is also what sweeps the old ones with the same prefix, so the checks on
    // the leftovers must come after it.
    const fs::path mine = MakeTestFolder(prefix);
    EXPECT_TRUE(fs::is_directory(mine));
    EXPECT_TRUE(mine.filename().string().starts_with(prefix + "-" + std::to_string(::getpid()) + "-"));
    EXPECT_FALSE(fs::exists(crashed));
    EXPECT_FALSE(fs::exists(crashedBeside));
    EXPECT_TRUE(fs::exists(justCrashed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(notMade));
    // These lie in the system's shared temporary folder, outside any scoped path, so the test has
    // to remove them itself.
    for (const fs::path& path : {mine, justCrashed, running, foreign, notMade}) fs::remove_all(path);

    // The data folder of a test carries its process too, so a crash leaves it sweepable.
    ScopedTempDataPath data;
    EXPECT_TRUE(data.Path().filename().string().starts_with("mz-data-" + std::to_string(::getpid()) + "-"));
}

}  // namespace
}  // namespace Engine
