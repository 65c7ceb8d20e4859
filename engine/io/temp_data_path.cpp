#include "engine/io/temp_data_path.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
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

// What MakeTestFolder puts after "<pid>-": mkdtemp's six letters and digits, or its fallback,
// and a folder a service keeps beside it ("<folder>.store", DataPath::Beside). Anything else of
// the same stem is not ours and is never removed.
bool MadeHere(std::string_view tail) {
    if (const size_t dot = tail.find('.'); dot != std::string_view::npos) tail = tail.substr(0, dot);
    auto all = [](std::string_view text, int (*test)(int)) {
        return std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
    };
    constexpr std::string_view kFallback = "fallback";
    if (tail.starts_with(kFallback)) {
        const std::string_view number = tail.substr(kFallback.size());
        return !number.empty() && all(number, [](int c) { return std::isdigit(c); });
    }
    return tail.size() == 6 && all(tail, [](int c) { return std::isalnum(c); });
}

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
            std::from_chars(rest.data(), rest.data() + dash, pid).ptr != rest.data() + dash ||
            !MadeHere(rest.substr(dash + 1)) || !ProcessEnded(pid))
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
    if (::mkdtemp(pattern.data()) != nullptr) {
        // The real path, as the data folder is handed out, so that a test compares the folder
        // it made with the one the game names on a machine whose temporary folder is a link.
        std::error_code ec;
        fs::path real = fs::canonical(pattern, ec);
        return ec ? fs::path(pattern) : real;
    }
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
    // A stand-in's file may still be on its way into the folder (a temporary renamed over its
    // target while the folder is walked): the writes queued so far land first.
    BackgroundWrites::Drain();
    Files::DeleteDirectoryRecursive(path_);
    // The folders services kept beside it for this test's device go with it.
    const std::string besides = path_.filename().string() + ".";
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(path_.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(besides)) found.push_back(it->path());
    for (const fs::path& folder : found) Files::DeleteDirectoryRecursive(folder);
}

}  // namespace Engine
