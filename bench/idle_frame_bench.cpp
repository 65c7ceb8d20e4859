// Idle frames of the shipped game: a returning player's start, as the executable starts (the
// loopback backend, the real HTTP client, files on a real disk), the play button pressed on
// the map, and the merge board left alone. The board is full: the starting board's generators,
// chests, boxes and collectables in their cells, every other cell an item of the merge chains,
// and the level's orders above it.
//
// Each frame is timed by this thread's processor time, so that a busy machine's other work does
// not count; its wall time is reported beside it. The analytics record is written once a second
// from a level's tenth second on, as its level time grows: those frames are reported apart,
// and the budgets hold for the others.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <thread>
#include <vector>

#include "analytics/data/analytics_record.h"
#include "bench_budget.h"
#include "board/grid/board_manager.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/home_view.h"
#include "support/returning_player.h"
#include "support/shipped_game_on_disk.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIdleFrames = 3000;
constexpr int kLevel = 8;

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void Frame() { ShippedGameOnDisk::Frame(kFrame); }

// The start to the map, the play button, and the board's first seconds (its entrance, and the
// merge hint and the nudge the board starts once left alone); the game manager, or nullptr
// when the full board was not reached.
Orvyn::CoreGame::GameManager* OpenTheFullBoard(ShippedGameOnDisk& shipped) {
    shipped.Start();
    for (int i = 0; i < 3600 && !shipped.Arrived(); ++i) Frame();
    Orvyn::CoreGame::GameManager* game = shipped.Game();
    if (!game || !shipped.Arrived() || !game->IsInMeta()) return nullptr;
    for (int i = 0; i < 60; ++i) Frame();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    if (!home || !ShippedGameOnDisk::Press(*home, "PlayButton")) return nullptr;
    for (int i = 0; i < 600 && !game->IsInCoreGame(); ++i) Frame();
    for (int i = 0; i < 15 * 60; ++i) Frame();
    auto* board = game->FindOne<Orvyn::CoreGame::BoardManager>();
    if (!game->IsInCoreGame() || !board || board->GetEmptySpaceCount() != 0) return nullptr;
    return game;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void IdleFrameOfAFullBoard(benchmark::State& state) {
    // A returning player at level 8 who has finished the first-time tutorial, with a full board.
    ShippedGameOnDisk shipped;
    ShippedGameOnDisk::ResetProcess();
    ReturningPlayer::Save(kLevel, ReturningPlayer::FullBoardCells(),
                          {.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
    Orvyn::CoreGame::GameManager* game = OpenTheFullBoard(shipped);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    if (!game) {
        FailBeforeMeasuring(state, "the start did not reach a full merge board");
        ShippedGameOnDisk::ResetProcess();
        return;
    }
    auto* analytics = game->FindOne<Orvyn::Analytics::AnalyticsRecord>();
    const std::int32_t* levelSeconds = analytics ? &analytics->SdkData().levelCompleteTime : nullptr;

    std::vector<double> cpuUs, wallUs, recordCpuUs;
    cpuUs.reserve(kIdleFrames);
    wallUs.reserve(kIdleFrames);
    for (auto _ : state) {
        cpuUs.clear();
        wallUs.clear();
        recordCpuUs.clear();
        for (int i = 0; i < kIdleFrames; ++i) {
            while (ShippedGameOnDisk::RequestsInFlight() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            const std::int32_t before = levelSeconds ? *levelSeconds : 0;
            const auto wallBefore = std::chrono::steady_clock::now();
            const double cpuBefore = ThreadCpuUs();
            Engine::Step(kFrame);
            const double cpu = ThreadCpuUs() - cpuBefore;
            const double wall =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallBefore).count();
            if (levelSeconds && *levelSeconds != before) {
                recordCpuUs.push_back(cpu);
                continue;
            }
            cpuUs.push_back(cpu);
            wallUs.push_back(wall);
        }
    }
    const double p50 = Percentile(cpuUs, 0.50);
    const double p99 = Percentile(cpuUs, 0.99);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = p99;
    state.counters["wall_p50_us"] = Percentile(wallUs, 0.50);
    state.counters["wall_p99_us"] = Percentile(wallUs, 0.99);
    state.counters["record_frames"] = static_cast<double>(recordCpuUs.size());
    state.counters["record_frame_p50_us"] = Percentile(recordCpuUs, 0.50);
    FailOverBudget(state, p50 > 20.0, "an idle frame of a full board takes over 20 µs at the median");
    FailOverBudget(state, p99 > 60.0, "an idle frame of a full board takes over 60 µs at the 99th percentile");
    ShippedGameOnDisk::ResetProcess();
}
// One run of 3,000 frames (50 s of game time) is the measure; --benchmark_repetitions repeats it.
BENCHMARK(IdleFrameOfAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
