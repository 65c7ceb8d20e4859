// The start of the game: from a fresh engine, through the loading scene, the connectivity
// gate (over the loopback backend), the first start's language picker (its Apply pressed as
// it shows), the player data and every manager's start, to the first frame of the merge
// board of a new player; and a returning player's start, to the map.
//
// The frames run on the virtual clock, so the waits the start is designed to have (the
// pause before the load, the loading bar's travel, the curtain) cost nothing: what is left
// is the start-up's own work. While the connectivity reply is on its way the loop waits
// without running frames, as a device waits for the network; that wait is not the game's
// work either.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "bench_budget.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/shell/language_selection_view.h"
#include "support/returning_player.h"
#include "support/shipped_game_on_disk.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

// A player who has not finished the first-time tutorial: the start ends on the merge board.
class NewPlayerTutorial : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType) const override { return false; }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType) override {}
};

// This thread's processor time: a frame's own work, without the waits of the disk.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Presses the language picker's Apply when the picker shows; whether it was pressed.
bool ApplyLanguageIfAsked(Orvyn::CoreGame::GameManager& game) {
    auto* picker = game.FindOne<Orvyn::CoreGame::LanguageSelectionView>();
    if (!picker || !picker->gameObject()->activeInHierarchy()) return false;
    return ShippedGameOnDisk::Press(*picker, "Apply");
}

// Where a start ends: a new player's on the merge board, a returning player's (the first-time
// tutorial finished) on the map.
enum class Arrival { MergeBoard, Map };

// One start; `frame` runs each frame and tells the time it took. False when the start did not
// arrive where it should within a minute of game time.
template <class Frame>
bool StartOnce(ShippedGameOnDisk& shipped, Frame&& frame, Arrival arrival = Arrival::MergeBoard) {
    ShippedGameOnDisk::ResetProcess();
    shipped.Start([arrival](Orvyn::CoreGame::MainSceneParts& parts) {
        if (arrival == Arrival::MergeBoard)
            Engine::GameObject::Create("TutorialManager", parts.services->transform())
                ->AddComponent<NewPlayerTutorial>();
    });
    bool languageChosen = false;
    for (int i = 0; i < 3600; ++i) {
        frame();
        // The first start waits at the language picker: the player takes the offered language
        // in the frame it shows.
        if (!languageChosen && shipped.Game()) languageChosen = ApplyLanguageIfAsked(*shipped.Game());
        if (shipped.Arrived()) {
            auto* game = shipped.Game();
            return game && game->IsInCoreGame() == (arrival == Arrival::MergeBoard);
        }
    }
    return false;
}

void VirtualFrame() { ShippedGameOnDisk::Frame(kFrame); }

void StartToTheMergeBoard(benchmark::State& state) {
    ShippedGameOnDisk shipped;
    long frames = 0;
    bool reached = true;
    // The first start also reads what the process keeps afterwards (the languages, the
    // fonts' metrics): the cold figure of a process start.
    std::optional<double> firstStartCpuMs;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        state.ResumeTiming();
        const double cpuBefore = ThreadCpuMs();
        long count = 0;
        reached = StartOnce(shipped,
                            [&] {
                                VirtualFrame();
                                ++count;
                            }) &&
                  reached;
        frames = count;
        if (!firstStartCpuMs) firstStartCpuMs = ThreadCpuMs() - cpuBefore;
        state.PauseTiming();
        ShippedGameOnDisk::ResetProcess();
        data.reset();
        state.ResumeTiming();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    state.counters["frames_per_start"] = static_cast<double>(frames);
    state.counters["first_start_cpu_ms"] = firstStartCpuMs.value_or(0);
    if (!reached) Fail(state, "the start did not reach the merge board");
}
BENCHMARK(StartToTheMergeBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

// A returning player's start to the map, on the virtual clock: the data folder a new player's
// first start left (it reached the merge board), with the first-time tutorial since finished,
// copied afresh for each start.
void ReturningStartToTheMap(benchmark::State& state) {
    ShippedGameOnDisk shipped;
    Engine::ScopedTempDataPath played;
    bool reached = StartOnce(shipped, VirtualFrame);
    ShippedGameOnDisk::ResetProcess();
    reached = ReturningPlayer::SaveFirstTimeTutorialFinished() && reached;
    long frames = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        std::filesystem::copy(played.Path(), data->Path(), std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        const double cpuBefore = ThreadCpuMs();
        long count = 0;
        reached = StartOnce(
                      shipped,
                      [&] {
                          VirtualFrame();
                          ++count;
                      },
                      Arrival::Map) &&
                  reached;
        cpuMs += ThreadCpuMs() - cpuBefore;
        frames = count;
        state.PauseTiming();
        ShippedGameOnDisk::ResetProcess();
        data.reset();
        state.ResumeTiming();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    const double meanCpuMs = cpuMs / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["frames_per_start"] = static_cast<double>(frames);
    state.counters["cpu_ms"] = meanCpuMs;
    if (!reached) Fail(state, "the returning player's start did not reach the map");
    FailOverBudget(state, reached && meanCpuMs > 100.0,
                   "a returning player's start took over 100 ms of processor time");
}
BENCHMARK(ReturningStartToTheMap)->Unit(benchmark::kMillisecond)->Iterations(kBudgetsApply ? 10 : 2);

// The same start in real time, at 60 frames a second on the real clock: the designed waits
// now pass as they do on a device. Reports the longest single frame and the longest frame's
// processor time; the processor time must stay within a frame's budget (16 ms). The save
// files are written and synced on the main thread, so the longest frame's wall time is the
// disk's latency as much as the game's: on the shared build machine's disk a sync alone
// passes 16 ms now and then, which said nothing about the start's work (put TMPDIR on a memory
// file system to see the game's frames alone).
void StartInRealTime(benchmark::State& state) {
    ShippedGameOnDisk shipped;
    double longestMs = 0;
    double longestCpuMs = 0;
    double startSeconds = 0;
    bool reached = true;
    for (auto _ : state) {
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        const auto begin = Clock::now();
        auto last = begin;
        auto next = begin;
        reached = StartOnce(shipped,
                            [&] {
                                std::this_thread::sleep_until(next);
                                const auto now = Clock::now();
                                const double dt = std::chrono::duration<double>(now - last).count();
                                last = now;
                                const double cpuBefore = ThreadCpuMs();
                                Engine::Step(std::max(dt, 1e-4));
                                longestCpuMs = std::max(longestCpuMs, ThreadCpuMs() - cpuBefore);
                                longestMs = std::max(
                                    longestMs, std::chrono::duration<double, std::milli>(Clock::now() - now).count());
                                next = now + std::chrono::microseconds(16'667);
                            }) &&
                  reached;
        startSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
        ShippedGameOnDisk::ResetProcess();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["longest_frame_cpu_ms"] = longestCpuMs;
    state.counters["start_seconds"] = startSeconds;
    if (!reached) Fail(state, "the start did not reach the merge board");
    FailOverBudget(state, reached && longestCpuMs > 16.0, "a frame of the start took over 16 ms of processor time");
}
// One start takes longer than the least measuring time: one iteration a run (measure with
// --benchmark_repetitions).
BENCHMARK(StartInRealTime)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
