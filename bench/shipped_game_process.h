#pragma once

// The shipped binary run as a process by the benchmarks: the built merge-zelkin beside this
// program's folder, headless on a data folder of the disk, its console going nowhere. Its
// figure is the child's processor time from wait4 (every thread, user and system), what a
// player waits for on a device, where the wall time of a shared build machine says little.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/io/files.h"
#include "support/source_folders.h"

extern char** environ;

namespace ShippedGame {

namespace fs = std::filesystem;

// The game built with the benchmarks: merge-zelkin in the build folder above bench/.
inline fs::path Binary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path().parent_path() / "merge-zelkin";
}

struct Run {
    bool exited = false;  // exit code 0
    double cpuMs = 0;
};

// Runs the game headless on `dataDir` with `extra` arguments.
inline Run Start(const fs::path& dataDir, const std::vector<std::string>& extra) {
    const std::string binary = Binary().string();
    std::vector<std::string> args{binary, "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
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

// Whether the run's log holds `line`.
inline bool LogHas(const fs::path& dataDir, const char* line) {
    const auto log = Engine::Files::ReadAllText(dataDir / "merge-zelkin.log");
    return log && log->find(line) != std::string::npos;
}

// The processor time the run's log gives for exec to the frame its start arrived in (the game's
// "Start arrived after" line), without the exit after it; nullopt when the log has none.
inline std::optional<double> ArrivedCpuMs(const fs::path& dataDir) {
    static constexpr std::string_view kArrived = "Start arrived after ";
    const auto log = Engine::Files::ReadAllText(dataDir / "merge-zelkin.log");
    const size_t at = log ? log->find(kArrived) : std::string::npos;
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(log->c_str() + at + kArrived.size(), nullptr);
}

// The rich returning player kept in the tests' support (tests/support/rich_player/README.md),
// and the clock every start of it names, so that its days are in force.
inline fs::path RichPlayer() { return TestSourceFolders::Tests() / "support" / "rich_player" / "data"; }
inline constexpr const char* kRichPlayerClock = "2026-06-01T09:30:00Z";

// A fresh copy of the rich player in `folder` (the game writes into its data folder).
inline bool CopyRichPlayer(const fs::path& folder) {
    std::error_code ec;
    fs::copy(RichPlayer(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// The machine's load over the last minute, beside the figures it moves.
inline double LoadAverage() {
    double load = -1;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = -1;
        std::fclose(file);
    }
    return load;
}

// Counters NAME_min, NAME_median and NAME_max of the runs' figures.
inline void ReportSpread(benchmark::State& state, const std::string& name, std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_median"] = values[values.size() / 2];
    state.counters[name + "_max"] = values.back();
}

}  // namespace ShippedGame
