#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "support/file_modes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The shipped executable started as a player's desktop would: headless, on the data folder,
// under a common umask (022) that alone would leave every file readable by all.
int StartTheGame(const fs::path& dataDir, const fs::path& output,
                 std::vector<std::string> extra = {"--frames", "120"}) {
    std::vector<std::string> args = {MZ_GAME_BINARY, "--data-dir", dataDir.string(), "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("SDL_VIDEODRIVER=") && !std::string(*e).starts_with("SDL_AUDIODRIVER="))
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const mode_t previousMask = ::umask(022);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, MZ_GAME_BINARY, &actions, nullptr, argv.data(), envp.data());
    ::umask(previousMask);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// Every folder and file under the data folder, the folder itself included, with its mode.
std::vector<std::pair<fs::path, mode_t>> ModesUnder(const fs::path& root) {
    std::vector<std::pair<fs::path, mode_t>> modes = {{root, FileModeOf(root)}};
    for (const auto& entry : fs::recursive_directory_iterator(root))
        modes.emplace_back(entry.path(), FileModeOf(entry.path()));
    return modes;
}

void ExpectForTheUserAlone(const fs::path& root) {
    size_t files = 0;
    for (const auto& [path, mode] : ModesUnder(root)) {
        if (fs::is_directory(fs::symlink_status(path))) {
            EXPECT_EQ(mode, 0700u) << path;
        } else {
            EXPECT_EQ(mode, 0600u) << path;
            ++files;
        }
    }
    EXPECT_GE(files, 10u);
}

// The first start's language picker, its Apply pressed where the game drew it: the start
// then goes on to the game's records, the sign-in id and the analytics files.
void ApplyTheLanguage(const fs::path& data, const fs::path& work) {
    const fs::path drawnFile = work / "drawn.json";
    ASSERT_EQ(StartTheGame(data, work / "picker-start.txt", {"--drawn", drawnFile.string(), "--frames", "120"}), 0);
    const nlohmann::json drawn = nlohmann::json::parse(*Engine::Files::ReadAllText(drawnFile));
    nlohmann::json tap;
    for (const auto& entry : drawn["drawn"])
        if (entry["name"] == "Apply") tap = {{{"t", 1.0}, {"type", "tap"}, {"x", entry["x"]}, {"y", entry["y"]}}};
    ASSERT_FALSE(tap.is_null()) << "the language picker's Apply is not drawn";
    ASSERT_TRUE(Engine::Files::WriteAllText(work / "tap.json", tap.dump()));
    ASSERT_EQ(
        StartTheGame(data, work / "applied-start.txt", {"--seconds", "10", "--input", (work / "tap.json").string()}), 0)
        << *Engine::Files::ReadAllText(work / "applied-start.txt");
}

TEST(DataFolderModesWalk, TheShippedStartMakesANewDataFolderForTheUserAlone) {
    Engine::ScopedTempDataPath temp;
    // A folder whose parent is new as well: both are made by the start.
    const fs::path parent = temp.Path() / "new-parent";
    const fs::path data = parent / "data";
    ASSERT_NO_FATAL_FAILURE(ApplyTheLanguage(data, temp.Path()));
    EXPECT_EQ(FileModeOf(parent), 0700u);
    for (const char* made : {"merge-zelkin.lock", "merge-zelkin.log", "merge-zelkin.previous.log", "PlayerPrefs.json",
                             "install_id", "GameData/CoreGamePlayDataManager.json", "analytics/design_analytics.jsonl"})
        EXPECT_TRUE(fs::is_regular_file(data / made)) << made;
    ExpectForTheUserAlone(data);
    // Nothing was older than these starts, so nothing needed narrowing.
    EXPECT_EQ(Engine::Files::ReadAllText(data / "merge-zelkin.log")->find("for this user alone"), std::string::npos);
}

TEST(DataFolderModesWalk, AnOlderVersionsOpenFolderIsNarrowedAtTheNextStart) {
    Engine::ScopedTempDataPath temp;
    const fs::path data = temp.Path() / "data";
    ASSERT_NO_FATAL_FAILURE(ApplyTheLanguage(data, temp.Path()));
    const std::optional<std::string> installId = Engine::Files::ReadAllText(data / "install_id");
    ASSERT_TRUE(installId);
    // As an older version left it: the umask's modes, the sign-in id readable by all, and not
    // the mark this version's first start left once the folder was for the user alone.
    const fs::path mark = data / Engine::Files::kOwnerOnlyMarkName;
    EXPECT_TRUE(fs::is_regular_file(mark));
    fs::remove(mark);
    for (const auto& [path, mode] : ModesUnder(data))
        fs::permissions(path, fs::is_directory(path) ? fs::perms(0755) : fs::perms(0644));

    ASSERT_EQ(StartTheGame(data, temp.Path() / "second-start.txt"), 0);
    ExpectForTheUserAlone(data);
    EXPECT_TRUE(fs::is_regular_file(mark));
    EXPECT_EQ(Engine::Files::ReadAllText(data / "install_id"), *installId);
    const std::string log = *Engine::Files::ReadAllText(data / "merge-zelkin.log");
    const std::string narrowed = "The data folder is now for this user alone";
    const size_t line = log.find(narrowed);
    EXPECT_NE(line, std::string::npos) << log;
    EXPECT_EQ(log.find(narrowed, line + narrowed.size()), std::string::npos);
}

}  // namespace
