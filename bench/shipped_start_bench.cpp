// The shipped binary's start, from exec: started headless with --until-started, so it exits
// after the frame in which the start arrived. A new player's start taps the language picker's
// Apply at 1.25 s, as a recorded input (the picker's designed wait passes on the virtual
// clock); a returning player's starts on the data folder a first start left, with the
// first-time tutorial since finished, and arrives on the map; the rich returning player's
// starts on a fresh copy of the kept folder (level 10 and every feature of it running) on its
// clock, and arrives on the map.
//
// The figure is the child's processor time (shipped_game_process.h): the program's loading and
// its shared libraries, the start, the saves and the exit. Beside it, arrived_ms is what the
// game's log gives for exec to the frame the start arrived in, the part the player waits for.
// Each benchmark reports the runs' min, median and max and the machine's load beside them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_budget.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "scenes/start_up_reporter.h"
#include "shipped_game_process.h"
#include "support/returning_player.h"

namespace {

namespace fs = std::filesystem;
using Orvyn::CoreGame::StartUpReporter;

constexpr const char* kApplyAtOnce = R"({"seed":7,"events":[{"t":1.25,"type":"tap","x":540,"y":710}]})";
const std::vector<std::string> kToTheStart{"--until-started", "--seconds", "60"};

// `arrivedMs`: each run's processor time up to the frame its start arrived in, from its log
// (arrived_ms_*); cpu_ms_* holds the whole process, the exit with its saves and teardown too.
void Report(benchmark::State& state, const std::vector<double>& cpuMs, const std::vector<double>& arrivedMs,
            bool arrived, double budgetMs) {
    ShippedGame::ReportSpread(state, "cpu_ms", cpuMs);
    ShippedGame::ReportSpread(state, "arrived_ms", arrivedMs);
    state.counters["load"] = ShippedGame::LoadAverage();
    std::vector<double> sorted = cpuMs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    if (!fs::exists(ShippedGame::Binary())) {
        Fail(state, "merge-zelkin is not built beside the benchmarks");
    } else if (!arrived) {
        Fail(state, "the game did not exit cleanly where its start should arrive");
    }
    FailOverBudget(state, arrived && median > budgetMs,
                   "the shipped binary's start took over its budget of processor time");
}

// The input that taps Apply, in a folder of its own beside the data folders.
struct ApplyInput {
    Engine::ScopedTempDataPath folder;
    fs::path file = folder.Path() / "apply.json";
    ApplyInput() { Engine::Files::WriteAllText(file, kApplyAtOnce); }
};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

void ExecToTheMergeBoard(benchmark::State& state) {
    ApplyInput input;
    std::vector<double> cpuMs, arrivedMs;
    bool arrived = true;
    for (auto _ : state) {
        Engine::ScopedTempDataPath data;
        const auto run = ShippedGame::Start(data.Path(), With(kToTheStart, {"--input", input.file.string()}));
        arrived = run.exited && ShippedGame::LogHas(data.Path(), StartUpReporter::kMergeBoardLine) && arrived;
        cpuMs.push_back(run.cpuMs);
        if (auto ms = ShippedGame::ArrivedCpuMs(data.Path())) arrivedMs.push_back(*ms);
        state.SetIterationTime(run.cpuMs / 1e3);
    }
    // The budgets guard against regressions on a loaded build machine (about twice what main
    // measured on 2026-12-31 at load 0.5 to 17: 150 ms, 110 to 145 ms for the rich player); the
    // goals of the start are 30 ms and 25 ms, docs/performance.md says where they stand.
    Report(state, cpuMs, arrivedMs, arrived, 300.0);
}
// Seven starts for a median; the sanitised build only sees that it still runs.
constexpr int kStarts = kBudgetsApply ? 7 : 2;
BENCHMARK(ExecToTheMergeBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

void ExecToTheMap(benchmark::State& state) {
    ApplyInput input;
    Engine::ScopedTempDataPath played;
    bool arrived = ShippedGame::Start(played.Path(), With(kToTheStart, {"--input", input.file.string()})).exited &&
                   ReturningPlayer::SaveFirstTimeTutorialFinished();
    std::vector<double> cpuMs, arrivedMs;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ScopedTempDataPath data;
        fs::copy(played.Path(), data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Each start writes its own log and takes the folder's lock anew.
        fs::remove(data.Path() / "merge-zelkin.log");
        fs::remove(data.Path() / "merge-zelkin.lock");
        state.ResumeTiming();
        const auto run = ShippedGame::Start(data.Path(), kToTheStart);
        arrived = run.exited && ShippedGame::LogHas(data.Path(), StartUpReporter::kMapScreenLine) && arrived;
        cpuMs.push_back(run.cpuMs);
        if (auto ms = ShippedGame::ArrivedCpuMs(data.Path())) arrivedMs.push_back(*ms);
        state.SetIterationTime(run.cpuMs / 1e3);
    }
    Report(state, cpuMs, arrivedMs, arrived, 250.0);
}
BENCHMARK(ExecToTheMap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

void ExecToTheMapOfTheRichPlayer(benchmark::State& state) {
    std::vector<double> cpuMs, arrivedMs;
    bool arrived = true;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ScopedTempDataPath data;
        arrived = ShippedGame::CopyRichPlayer(data.Path()) && arrived;
        state.ResumeTiming();
        const auto run = ShippedGame::Start(data.Path(), With(kToTheStart, {"--clock", ShippedGame::kRichPlayerClock}));
        arrived = run.exited && ShippedGame::LogHas(data.Path(), StartUpReporter::kMapScreenLine) && arrived;
        cpuMs.push_back(run.cpuMs);
        if (auto ms = ShippedGame::ArrivedCpuMs(data.Path())) arrivedMs.push_back(*ms);
        state.SetIterationTime(run.cpuMs / 1e3);
    }
    Report(state, cpuMs, arrivedMs, arrived, 300.0);
}
BENCHMARK(ExecToTheMapOfTheRichPlayer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

}  // namespace
