// A normal start logs nothing at warning or error level: a new player's, through the language
// picker (left waiting for a while, and quit there once) to the merge board, and a returning
// player's at level 41 to the map; so what a release build's console shows always needs
// attention. The game starts as the executable starts it (the platform's runtime on a data
// folder of the disk), and the log file is read: it keeps every line, whatever the developer
// settings let through to the console and to the log's readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/loop/engine.h"
#include "gameflow/shell/language_selection_view.h"
#include "support/returning_player.h"
#include "support/shipped_game_on_disk.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class StartUpLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShippedGameOnDisk::ResetProcess();
        // The sounds' event table as a new process loads it (a test before may have left a
        // system without one).
        Engine::Audio::ResetForTesting().LoadTable(Engine::Audio::DefaultTableFile());
        Engine::LogOutputs::OpenFile(LogFile());
    }
    void TearDown() override {
        Engine::LogOutputs::CloseFile();
        ShippedGameOnDisk::ResetProcess();
        // The developer settings narrow the log to errors outside debug mode.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    }
    std::filesystem::path LogFile() const { return shipped.DataFolder() / "merge-zelkin.log"; }

    // The warnings and errors the file holds ("2026-12-31 14:00:00.000 [error] text"): any of a
    // normal start is a fault.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> complaints;
        std::ifstream file(LogFile());
        for (std::string line; std::getline(file, line);) {
            // A following line of a message of several lines has no time and level.
            if (line.size() < 24 || line.compare(23, 2, " [") != 0) continue;
            const std::string_view rest = std::string_view(line).substr(24);
            if (!rest.starts_with("[warning] ") && !rest.starts_with("[error] ")) continue;
            complaints.push_back(line);
        }
        return complaints;
    }

    static void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) ShippedGameOnDisk::Frame(kFrame);
    }
    template <class Condition>
    static bool FramesUntil(Condition&& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame) ShippedGameOnDisk::Frame(kFrame);
        return done();
    }
    Orvyn::CoreGame::LanguageSelectionView* Picker() const {
        auto* picker = shipped.Game() ? shipped.Game()->FindOne<Orvyn::CoreGame::LanguageSelectionView>() : nullptr;
        return picker && picker->gameObject()->activeInHierarchy() ? picker : nullptr;
    }

    ShippedGameOnDisk shipped;
};

// The SDK's snapshots come once a minute from its own start, also while the picker waits for a
// person and nothing of the player's is loaded yet; a player who quits there has nothing to put
// away. At the next start Apply is pressed, and the start ends on the merge board with the
// first-time tutorial.
TEST_F(StartUpLogTest, ANewPlayersStartThroughTheLanguagePickerToTheBoardLogsNothingToAttendTo) {
    shipped.Start();
    ASSERT_TRUE(FramesUntil([&] { return Picker() != nullptr; }, 10.0));
    Seconds(130);
    EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "while the picker waits";
    Engine::SendApplicationQuit();
    ShippedGameOnDisk::ResetProcess();
    EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "quitting at the picker";

    Engine::LogOutputs::OpenFile(LogFile());
    shipped.Start();
    ASSERT_TRUE(FramesUntil([&] { return Picker() != nullptr; }, 10.0));
    ASSERT_TRUE(ShippedGameOnDisk::Press(*Picker(), "Apply"));
    ASSERT_TRUE(FramesUntil([&] { return shipped.Arrived(); }, 30.0));
    ASSERT_TRUE(shipped.Game()->IsInCoreGame());
    Seconds(10);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// A player at level 41 whose board has what the level's orders need: the starting board's food
// truck and apiary merged up to their third tier, and every other cell full.
TEST_F(StartUpLogTest, AReturningPlayersStartAtLevel41ToTheMapLogsNothingToAttendTo) {
    nlohmann::json cells = ReturningPlayer::FullBoardCells();
    for (auto& [id, cell] : cells.items()) {
        std::string data = cell["data"].get<std::string>();
        for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"\"1_FoodTruck\"", "\"3_FoodTruck\""},
                                       std::pair<std::string_view, std::string_view>{"\"1_Apiary\"", "\"3_Apiary\""}})
            if (const size_t at = data.find(from); at != std::string::npos) data.replace(at, from.size(), to);
        cell["data"] = data;
    }
    ASSERT_TRUE(ReturningPlayer::Save(41, cells, {.coins = 3000, .gems = 120, .energy = 100, .xpLevel = 9}));
    Engine::PlayerPrefs::Reload();
    shipped.Start();
    ASSERT_TRUE(FramesUntil([&] { return shipped.Arrived(); }, 30.0));
    ASSERT_TRUE(shipped.Game()->IsInMeta());
    Seconds(10);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
