#include "engine/io/data_path.h"

#include <pwd.h>
#include <unistd.h>
#include <atomic>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/clean_end_mark.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct DataPathState {
    std::mutex mutex;
    std::optional<fs::path> override;
    fs::path lastEnsured;  // the folder asked for and already created, so Persistent() stays cheap
    fs::path resolved;     // lastEnsured's real path
    bool settled = false;  // what interrupted writes left in `resolved` was looked after
};

DataPathState& State() {
    static DataPathState state;
    return state;
}

std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

fs::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && fs::path(found->pw_dir).is_absolute())
        return fs::path(found->pw_dir);
    std::error_code ec;
    fs::path fallback = fs::temp_directory_path(ec);
    if (ec) fallback = "/tmp";
    Log::Warning("No home folder is known; keeping data under " + fallback.string());
    return fallback;
}

}  // namespace

fs::path DataPath::Default() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / kApplicationFolder;
    return HomeFolder() / ".local" / "share" / kApplicationFolder;
}

namespace {

// Creates and resolves the folder asked for when it is not the one already handed out; the
// state's mutex is held. False when it cannot be created.
bool EnsureLocked(DataPathState& state, const fs::path& path) {
    if (path == state.lastEnsured) return true;
    if (!Files::CreateDirectories(path)) return false;
    // The real folder, not the name of a link to it: what is named beside it (the store's
    // books) must be the same whichever name the folder was reached by, or one player's
    // purchases would be kept in two books.
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    state.lastEnsured = path;
    state.resolved = ec ? path : real;
    state.settled = false;
    return true;
}

// What interrupted writes left in the folder is settled once, at this process's start on it:
// a run that ended cleanly left nothing and a mark saying so (CleanEndMark); without one that
// still matches the folder, every folder below is looked through.
void Settle(const fs::path& folder) {
    if (!CleanEndMark::Take(folder)) Files::RemoveStaleTemporaries(folder);
}

}  // namespace

fs::path DataPath::Persistent() {
    DataPathState& state = State();
    std::lock_guard lock(state.mutex);
    fs::path path = state.override ? *state.override : Default();
    if (!EnsureLocked(state, path)) return path;
    if (!state.settled) {
        state.settled = true;
        // Whatever write left a temporary or a batch's journal there was interrupted, unless a
        // running copy holds the folder (this one is then refused it): its batch must not be
        // finished for it, nor its clean-end mark taken.
        if (DataFolderLock::HeldElsewhere(state.resolved))
            Log::Warning("The data folder '" + state.resolved.string() +
                         "' is held by a running copy of the game; its unfinished writes are left to it");
        else
            Settle(state.resolved);
    }
    return state.resolved;
}

fs::path DataPath::Unsettled() {
    DataPathState& state = State();
    std::lock_guard lock(state.mutex);
    fs::path path = state.override ? *state.override : Default();
    if (!EnsureLocked(state, path)) return path;
    return state.resolved;
}

void DataPath::SettleHeld(const fs::path& folder) {
    DataPathState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.settled || folder != state.resolved) return;
    state.settled = true;
    Settle(state.resolved);
}

fs::path DataPath::Beside(std::string_view suffix) {
    fs::path folder = Persistent().lexically_normal();
    // "/data/" names the folder "data", not the empty name after its last separator.
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path() / (folder.filename().string() + std::string(suffix));
}

namespace {
std::atomic<unsigned long long> gGeneration{0};
}  // namespace

unsigned long long DataPath::Generation() { return gGeneration.load(); }

void DataPath::SetPersistent(fs::path path) {
    ++gGeneration;
    DataPathState& state = State();
    std::lock_guard lock(state.mutex);
    if (path.empty()) {
        state.override.reset();
        return;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    state.override = (ec ? path : absolute).lexically_normal();
}

std::optional<fs::path> DataPath::Override() {
    DataPathState& state = State();
    std::lock_guard lock(state.mutex);
    return state.override;
}

}  // namespace Engine
