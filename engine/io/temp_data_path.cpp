#include "engine/io/temp_data_path.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path TemporaryBase() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : base;
}

bool ProcessEnded(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// "<prefix>-<pid>-XXXXXX" of a process that has ended, quiet for long enough that no other
// process (a test in another process space sharing the folder) can still be using it.
void RemoveLeftovers(const fs::path& base, const std::string& prefix) {
    constexpr auto kQuiet = std::chrono::minutes(10);
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !it->is_directory(ec) || it->is_symlink(ec)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const size_t dash = rest.find('-');
        pid_t pid = 0;
        if (dash == std::string_view::npos ||
            std::from_chars(rest.data(), rest.data() + dash, pid).ptr != rest.data() + dash || !ProcessEnded(pid))
            continue;
        std::error_code timeError;
        const auto changed = fs::last_write_time(it->path(), timeError);
        if (timeError || fs::file_time_type::clock::now() - changed < kQuiet) continue;
        Files::DeleteDirectoryRecursive(it->path());
    }
}

}  // namespace

fs::path MakeTestFolder(std::string_view prefix) {
    const fs::path base = TemporaryBase();
    const std::string stem = std::string(prefix) + "-";
    {
        static std::mutex mutex;
        static std::set<std::string> swept;
        std::lock_guard lock(mutex);
        if (swept.insert(stem).second) RemoveLeftovers(base, stem);
    }
    const std::string own = stem + std::to_string(::getpid()) + "-";
    std::string pattern = (base / (own + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    Log::Error("Failed to create a temporary folder under " + base.string());
    static std::atomic<int> fallback{0};
    fs::path path = base / (own + "fallback" + std::to_string(++fallback));
    Files::CreateDirectories(path);
    return path;
}

ScopedTempDataPath::ScopedTempDataPath() : path_(MakeTestFolder("mz-data")), previous_(DataPath::Override()) {
    DataPath::SetPersistent(path_);
}

ScopedTempDataPath::~ScopedTempDataPath() {
    DataPath::SetPersistent(previous_.value_or(fs::path()));
    Files::DeleteDirectoryRecursive(path_);
}

}  // namespace Engine
