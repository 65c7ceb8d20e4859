// The shipped binary's start, from exec: the built merge-zelkin beside this program's folder,
// started headless on a data folder of the disk with --until-started, so it exits after the
// frame in which the start arrived. A new player's start taps the language picker's Apply at
// 1.25 s, as a recorded input (the picker's designed wait passes on the virtual clock); a
// returning player's starts on the data folder a first start left, with the first-time
// tutorial since finished, and arrives on the map.
//
// The figure is the child's processor time from wait4 (every thread, user and system): the
// program's loading and its shared libraries, the start, the saves and the exit, what a player
// waits for on a device, where the wall time of a shared build machine says little.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench_budget.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "scenes/start_up_reporter.h"
#include "support/returning_player.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kApplyAtOnce = R"({"seed":7,"events":[{"t":1.25,"type":"tap","x":540,"y":710}]})";

// The game built with this benchmark: merge-zelkin in the build folder above bench/.
fs::path GameBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path().parent_path() / "merge-zelkin";
}

struct Run {
    bool exited = false;  // exit code 0
    double cpuMs = 0;
};

// Runs the game on `dataDir` to the start's arrival; its console goes nowhere.
Run RunGame(const fs::path& dataDir, const fs::path* input) {
    const std::string binary = GameBinary().string();
    std::vector<std::string> args{binary, "--headless", "--until-started", "--seconds",
                                  "60",   "--data-dir", dataDir.string()};
    if (input) args.insert(args.end(), {"--input", input->string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

// Whether the run's log says the start arrived with `line`.
bool Arrived(const fs::path& dataDir, const char* line) {
    const auto log = Engine::Files::ReadAllText(dataDir / "merge-zelkin.log");
    return log && log->find(line) != std::string::npos;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(benchmark::State& state, const std::vector<double>& cpuMs, bool arrived, double budgetMs) {
    const double median = Median(cpuMs);
    state.counters["cpu_ms_median"] = median;
    state.counters["cpu_ms_min"] = cpuMs.empty() ? 0 : *std::min_element(cpuMs.begin(), cpuMs.end());
    if (!fs::exists(GameBinary())) {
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

void ExecToTheMergeBoard(benchmark::State& state) {
    ApplyInput input;
    std::vector<double> cpuMs;
    bool arrived = true;
    for (auto _ : state) {
        Engine::ScopedTempDataPath data;
        const Run run = RunGame(data.Path(), &input.file);
        arrived = run.exited && Arrived(data.Path(), Orvyn::CoreGame::StartUpReporter::kMergeBoardLine) && arrived;
        cpuMs.push_back(run.cpuMs);
        state.SetIterationTime(run.cpuMs / 1e3);
    }
    // The budgets guard against regressions on a loaded build machine (about twice what it
    // measures there); the goals of the start are 30 ms and 25 ms.
    Report(state, cpuMs, arrived, 120.0);
}
// Seven starts for a median; the sanitised build only sees that it still runs.
constexpr int kStarts = kBudgetsApply ? 7 : 2;
BENCHMARK(ExecToTheMergeBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

void ExecToTheMap(benchmark::State& state) {
    ApplyInput input;
    Engine::ScopedTempDataPath played;
    bool arrived = RunGame(played.Path(), &input.file).exited && ReturningPlayer::SaveFirstTimeTutorialFinished();
    std::vector<double> cpuMs;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ScopedTempDataPath data;
        fs::copy(played.Path(), data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Each start writes its own log and takes the folder's lock anew.
        fs::remove(data.Path() / "merge-zelkin.log");
        fs::remove(data.Path() / "merge-zelkin.lock");
        state.ResumeTiming();
        const Run run = RunGame(data.Path(), nullptr);
        arrived = run.exited && Arrived(data.Path(), Orvyn::CoreGame::StartUpReporter::kMapScreenLine) && arrived;
        cpuMs.push_back(run.cpuMs);
        state.SetIterationTime(run.cpuMs / 1e3);
    }
    Report(state, cpuMs, arrived, 100.0);
}
BENCHMARK(ExecToTheMap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kStarts);

}  // namespace
