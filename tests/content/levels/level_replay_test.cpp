// A session of a few levels played through the shipped game by taps on drawn positions, recorded
// as it is played, replays in a new process on a fresh data folder to the same saved files, byte
// for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input_replay.h"
#include "engine/io/files.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "platform/phone/install_id.h"
#include "support/sdk_bridge_reset.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;

namespace {

// Every file of the data folder, by its path inside the folder.
std::map<std::string, std::string> SavedFiles() {
    std::map<std::string, std::string> files;
    const std::filesystem::path root = Engine::DataPath::Persistent();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = Engine::Files::ReadAllText(entry.path()).value_or("");
    return files;
}

class LevelReplayTest : public LevelLoopTest {
protected:
    // The shipped install id comes from the system, so a replay on a fresh folder would make
    // another; drawn from the recording's seeded source, both runs make the same.
    Platform::InstallId::ScopedTestSource installIds_{Engine::Random::Default()};

    // The truck drops what the random source draws, so the session depends on the seed.
    static constexpr const char* kTruck =
        R"("3":{"itemType":2,"data":"{\"itemId\":\"1_FoodTruck\",\"stacksLimit\":[12],\"lastItemSpawnTime\":0.0,)"
        R"(\"remainingSpawnItemCount\":12,\"canSpawn\":true,\"aIPlayerData\":\"\",\"timerData\":\"\",)"
        R"(\"coolDownStartTime\":0.0}"})";
    static constexpr int kSeed = 20240101;

    // A new process on a new, empty data folder.
    void FreshProcess() {
        TearDownProcess();
        dataPath.reset();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        StartProcess();
    }
    // The player leaves the game: everything the pause writes is on disk.
    static void Leave() {
        Engine::SendApplicationPause(true);
        Seconds(1);
    }
};

TEST_F(LevelReplayTest, ThreeLevelsReplayToTheSameSavedFiles) {
    SaveBoardAtLevel(1, kTruck);
    PlayWithoutMergeMania();
    const int64_t firstFrame = Engine::Time::frameCount();
    UseAPromptSdk();
    Engine::InputRecorder::Start(kSeed);
    BootOnTheBoard(Options());
    for (int tap = 0; tap < 3; ++tap) {
        TapCell(0, 3);
        Seconds(0.5);
    }
    for (int level = 1; level <= 3; ++level) {
        ServeEveryOrder();
        ClaimTheLevel();
    }
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 4);
    // The truck's two pizzas merge: a merge may blow a bubble, by a draw.
    std::vector<std::pair<int, int>> pizzas;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 7; ++column)
            if (CellAt(row, column) && IdAt(row, column) == "1_Pizza") pizzas.emplace_back(row, column);
    ASSERT_EQ(pizzas.size(), 2u) << "the truck dropped two pizzas";
    DragCell(pizzas[0].first, pizzas[0].second, pizzas[1].first, pizzas[1].second);
    Seconds(1);
    ASSERT_EQ(IdAt(pizzas[1].first, pizzas[1].second), "2_Pizza");
    Leave();
    const int64_t frames = Engine::Time::frameCount() - firstFrame;
    const Engine::InputRecording recording = Engine::InputRecorder::Stop();
    const auto played = SavedFiles();
    ASSERT_TRUE(played.count("GameData/CoreGamePlayDataManager.json"));
    ASSERT_GT(recording.events().size(), 10u);

    // The recording goes through its file form, as merge-zelkin --input reads it.
    std::string error;
    auto file = Engine::InputRecording::Parse(recording.ToJson(), error);
    ASSERT_TRUE(file) << error;

    FreshProcess();
    SaveBoardAtLevel(1, kTruck);
    PlayWithoutMergeMania();
    Engine::Random::InitState(1);
    const int64_t replayFrame = Engine::Time::frameCount();
    Engine::InputReplay::Play(*file);
    UseAPromptSdk();
    Boot(Options());
    while (Engine::Time::frameCount() - replayFrame < frames - static_cast<int64_t>(1.0 / kDt)) Engine::Step(kDt);
    EXPECT_FALSE(Engine::InputReplay::isPlaying());
    Leave();

    const auto replayed = SavedFiles();
    ASSERT_NE(Levels(), nullptr);
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 4);
    for (const auto& [path, bytes] : played) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(replayed.count(path)) << "the replay did not write it";
        EXPECT_EQ(replayed.at(path), bytes);
    }
    for (const auto& [path, bytes] : replayed) EXPECT_TRUE(played.count(path)) << path << " was written by the replay only";
}

}  // namespace
