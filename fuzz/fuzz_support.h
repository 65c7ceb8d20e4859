#pragma once

// What the fuzz targets of the saved records, the services' answers and the loopback backend
// share: the abort on a broken invariant, a quiet log, and a data folder of the process's own
// that each input starts empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"

namespace FuzzSupport {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Counts the warnings and errors of the current input; the lines themselves are dropped, as
// millions of inputs would otherwise bury a sanitizer's report.
struct QuietLog {
    static inline std::size_t problems = 0;
    static void Install() {
        static const bool installed = [] {
            Engine::Log::SetSink([](Engine::LogLevel level, std::string_view) {
                if (level != Engine::LogLevel::Info) ++problems;
            });
            return true;
        }();
        (void)installed;
        problems = 0;
    }
};

// libFuzzer ends a run without the exit handlers: the folders of runs whose process is gone
// are removed by the next.
inline void RemoveFoldersOfEndedRuns() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("mz-fuzz-", 0) != 0) continue;
        const int pid = std::atoi(name.c_str() + 8);
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), error);
    }
}

// The persistent data folder of this process, set once and emptied for every input, so that
// no file of one input (a copy set aside, a record saved) reaches the next.
inline const std::filesystem::path& FreshDataFolder() {
    static const std::filesystem::path folder = [] {
        // In memory where the machine has a memory file system: every save syncs its file to
        // the disk, which would otherwise hold each input up for milliseconds.
        std::filesystem::path made;
        RemoveFoldersOfEndedRuns();
        std::string pattern = "/dev/shm/mz-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
        if (std::filesystem::is_directory("/dev/shm") && ::mkdtemp(pattern.data()) != nullptr)
            made = pattern;
        else
            made = Engine::MakeTestFolder("mz-fuzz");
        Engine::DataPath::SetPersistent(made);
        return made;
    }();
    // A write the last input left on its way would land in this input's folder once emptied.
    Engine::BackgroundWrites::Drain();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(entry.path(), error);
    return folder;
}

// A copy of a damaged file kept aside in the folder ("<name>...corrupt").
inline bool HasCopyAside(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= 8 && name.compare(name.size() - 8, 8, ".corrupt") == 0) return true;
    }
    return false;
}

// The objects a target keeps across inputs go before the engine's own tables do: libFuzzer
// ends a run through exit(), whose static destructors would otherwise free the tables first.
// Called once those objects exist, so that it runs before the tables made for them go.
inline void ResetEngineAtExit() {
    static const bool registered = [] {
        std::atexit([] { Engine::ResetEngine(); });
        return true;
    }();
    (void)registered;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    Require(Engine::Files::CreateDirectories(path.parent_path()));
    Require(Engine::Files::WriteAllText(path, text));
}

}  // namespace FuzzSupport
