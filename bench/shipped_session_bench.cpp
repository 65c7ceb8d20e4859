// A session of the rich returning player in the shipped binary, as a process on a fresh copy
// of the kept folder (tests/support/rich_player/) and its clock, driven by a recorded input:
// the Level 10 offer that opens itself closed, Play (map -> board), two honey spoons merged by a
// drag, the first order served, Map (board -> map). The game writes the frame thread's
// processor time of every frame (--frame-times); each step's frame is found by the time of its
// event on the virtual clock. Each run's saved board, served orders and last screen are read
// back, so a session that no longer reaches a step fails instead of timing something else.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_budget.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "shipped_game_process.h"

namespace {

namespace fs = std::filesystem;

// Screen pixels, y up, where the game draws them at 1080 x 1920 for the kept player: the offer's
// close button, Play, the board cells (1, 5) and (1, 6) holding honey spoons, the first order's
// Serve and the board's Map button.
constexpr const char* kSession = R"({"seed":7,"events":[
    {"t":8,"type":"tap","x":980,"y":1320},
    {"t":10,"type":"tap","x":540,"y":120},
    {"t":16,"type":"down","x":740,"y":1100},{"t":16.1,"type":"move","x":790,"y":1100},
    {"t":16.2,"type":"move","x":840,"y":1100},{"t":16.3,"type":"up","x":840,"y":1100},
    {"t":20,"type":"tap","x":261,"y":1515},
    {"t":24,"type":"tap","x":138,"y":87}]})";
constexpr const char* kSessionSeconds = "30";
constexpr const char* kEventsOff =
    R"({"DogRescueConfig":[{"ABTestType":"CONTROL","isEnable":false}],)"
    R"("FoodTruckEventConfig":[{"ABTestType":"CONTROL","isEnable":false,"startDay":0,"duration":144}],)"
    R"("PoolPartyConfig":[{"isEnabled":false}],)"
    R"("WaveRushConfig":[{"ABTestType":"CONTROL","isEnable":false}],)"
    R"("DiceRollRemoteConfig":[{"ABTestType":"CONTROL","isEnable":false}],)"
    R"("BalloonRiseConfig":{"isEnable":false,"unlockLevel":4,"startDay":1,"startOffset":0,"duration":156},)"
    R"("HotPlateConfig":[{"ABTestType":"CONTROL","isEnable":false}],)"
    R"("SlotMachineRemoteConfig":[{"ABTestType":"CONTROL","isEnable":false}],)"
    R"("TreasureHuntConfig":{"isEnable":false},)"
    R"("TileBreakerRemoteConfig":[{"ABTestType":"CONTROL","isEnable":false,"eventStartDate":"2026-01-01","eventEndDate":"2027-12-31"}]})";
constexpr const char* kSdkEventsOff = R"({"sdk":{"leaderboard":{"enabled":false}}})";
constexpr double kToTheBoard = 10, kDrop = 16.3, kServe = 20, kToTheMap = 24;
// A scene change spreads over the frames of its transition.
constexpr double kSceneChangeSeconds = 3;

using Frames = std::vector<std::pair<double, double>>;  // [time s, frame thread's CPU us]

std::optional<Frames> ReadFrames(const fs::path& file) {
    const auto text = Engine::Files::ReadAllText(file);
    if (!text) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("frames")) return std::nullopt;
    Frames frames;
    for (const auto& frame : json["frames"]) frames.emplace_back(frame[0].get<double>(), frame[1].get<double>());
    return frames;
}

// The frame in which an event at `t` took effect: the first whose time has reached it (the
// times are single-precision seconds).
double FrameAt(const Frames& frames, double t) {
    for (const auto& [time, cpu] : frames)
        if (time >= t - 1e-4) return cpu;
    return -1;
}

double LongestFrom(const Frames& frames, double t, double seconds) {
    double longest = -1;
    for (const auto& [time, cpu] : frames)
        if (time >= t - 1e-4 && time < t + seconds) longest = std::max(longest, cpu);
    return longest;
}

// What the session must leave: the two spoons merged into one of the next level, the level's
// second order served, and the map on the screen.
std::string Unreached(const fs::path& data, const fs::path& drawn) {
    const auto core = Engine::Files::ReadAllText(data / "GameData" / "CoreGamePlayDataManager.json");
    const nlohmann::json record = core ? nlohmann::json::parse(*core, nullptr, false) : nlohmann::json();
    if (!record.is_object()) return "the session saved no board";
    const nlohmann::json& board = record["boardData"];
    const bool merged = board.contains("16") && board["16"].is_object() &&
                        board["16"].value("data", "").find("2_Honey") != std::string::npos &&
                        (!board.contains("15") || board["15"].is_null());
    if (!merged) return "the drag did not merge the two honey spoons";
    if (record["levelData"]["servedOrderIdList"].size() != 2) return "the order was not served";
    const auto screen = Engine::Files::ReadAllText(drawn);
    if (!screen || screen->find("\"PlayButton\"") == std::string::npos) return "the session did not end on the map";
    return {};
}

void RichPlayersSessionFrames(benchmark::State& state) {
    Engine::ScopedTempDataPath inputFolder;
    const fs::path input = inputFolder.Path() / "session.json";
    Engine::Files::WriteAllText(input, kSession);
    std::vector<double> toTheBoard, drop, serve, toTheMap, sessionMs;
    std::string failure;
    if (!fs::exists(ShippedGame::Binary())) failure = "merge-zelkin is not built beside the benchmarks";
    for (auto _ : state) {
        // Once failed, the rest of the iterations run empty: the library checks that every
        // repetition ran as many.
        if (!failure.empty()) continue;
        state.PauseTiming();
        Engine::ScopedTempDataPath data;
        const fs::path frameFile = inputFolder.Path() / "frames.json";
        const fs::path drawnFile = inputFolder.Path() / "drawn.json";
        if (!ShippedGame::CopyRichPlayer(data.Path())) failure = "the rich player could not be copied";
        // The recorded session is the one the taps were found for: the live events that came
        // after it (dog rescue's story, the races' offers, the daily games' popups, which open by
        // themselves over the map) are switched off by the remote configuration.
        if (!Engine::Files::WriteAllText(data.Path() / "remote_config.json", kEventsOff))
            failure = "the remote configuration could not be written";
        // The SDK's leaderboard is switched off in its stand-in's settings, not by a remote row.
        if (!Engine::Files::WriteAllText(data.Path() / "platform.json", kSdkEventsOff))
            failure = "the platform settings could not be written";
        state.ResumeTiming();
        const auto run = ShippedGame::Start(
            data.Path(), {"--clock", ShippedGame::kRichPlayerClock, "--seconds", kSessionSeconds, "--input",
                          input.string(), "--frame-times", frameFile.string(), "--drawn", drawnFile.string()});
        state.SetIterationTime(run.cpuMs / 1e3);
        const auto frames = ReadFrames(frameFile);
        if (!run.exited || !frames) failure = "the session did not exit cleanly with its frame times";
        if (failure.empty()) failure = Unreached(data.Path(), drawnFile);
        if (!failure.empty()) continue;
        sessionMs.push_back(run.cpuMs);
        toTheBoard.push_back(LongestFrom(*frames, kToTheBoard, kSceneChangeSeconds));
        drop.push_back(FrameAt(*frames, kDrop));
        serve.push_back(FrameAt(*frames, kServe));
        toTheMap.push_back(LongestFrom(*frames, kToTheMap, kSceneChangeSeconds));
    }
    ShippedGame::ReportSpread(state, "map_to_board_us", toTheBoard);
    ShippedGame::ReportSpread(state, "merge_drop_us", drop);
    ShippedGame::ReportSpread(state, "served_order_us", serve);
    ShippedGame::ReportSpread(state, "board_to_map_us", toTheMap);
    ShippedGame::ReportSpread(state, "session_cpu_ms", sessionMs);
    state.counters["load"] = ShippedGame::LoadAverage();
    if (!failure.empty()) Fail(state, failure);
}
BENCHMARK(RichPlayersSessionFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kBudgetsApply ? 7 : 1);

}  // namespace
