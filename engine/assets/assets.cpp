/*
 * Resolves the one assets folder that loaders build their paths on and keeps it in a single
 * process-wide state. Root answers from the override when there is one, then from the remembered
 * search result, and runs the search only when it has neither. SetRoot changes the override,
 * raises the generation and clears the data asset and sprite caches; code that compares
 * generations notices the change on its next use.
 */
#include "engine/assets/assets.h"

#include <system_error>

#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "source_paths.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct RootState {
    std::optional<fs::path> override;
    std::optional<fs::path> found;
    // Starts at 1, so a cache whose remembered generation begins at 0 sees a difference the first
    // time it compares.
    uint64_t generation = 1;
};

RootState& State() {
    static RootState state;
    return state;
}

bool IsAssetsFolder(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes an unreadable or missing path count as "no" instead of
    // throwing.
    return fs::is_directory(folder / "data", ec);
}

std::optional<fs::path> ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe.parent_path();
}

fs::path Discover() {
    if (auto folder = ExecutableFolder()) {
        if (auto found = Assets::FindAbove(*folder)) return *found;
    }
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    if (!ec) {
        if (auto found = Assets::FindAbove(current)) return *found;
    }
#ifdef MZ_SOURCE_ASSETS_DIR
    if (IsAssetsFolder(MZ_SOURCE_ASSETS_DIR)) return fs::path(MZ_SOURCE_ASSETS_DIR);
#endif
    // Without a readable current folder the fallback is the relative path "./assets".
    fs::path fallback = (ec ? fs::path(".") : current) / "assets";
    Log::Warning("Assets: no assets folder with a 'data' folder found beside the executable, above it or above the current folder; using " +
                 fallback.string());
    return fallback;
}

}  // namespace

std::optional<fs::path> Assets::FindAbove(const fs::path& start) {
    std::error_code ec;
    fs::path folder = fs::absolute(start, ec);
    if (ec) return std::nullopt;
    folder = folder.lexically_normal();
    while (true) {
        if (IsAssetsFolder(folder / "assets")) return folder / "assets";
        fs::path parent = folder.parent_path();
        // The root folder is its own parent, which ends the climb. From /opt/game/bin the folders
        // tried are /opt/game/bin/assets, /opt/game/assets, /opt/assets and /assets.
        if (parent == folder || parent.empty()) return std::nullopt;
        folder = parent;
    }
}

fs::path Assets::Root() {
    RootState& s = State();
    if (s.override) return *s.override;
    if (!s.found) {
        s.found = Discover();
        Log::Info("Assets folder: " + s.found->string());
    }
    return *s.found;
}

void Assets::SetRoot(fs::path root) {
    RootState& s = State();
    if (root.empty()) {
        // The earlier search result stays in place, so going back to it does not search the disk
        // again.
        s.override.reset();
    } else {
        std::error_code ec;
        fs::path absolute = fs::absolute(root, ec);
        s.override = (ec ? root : absolute).lexically_normal();
    }
    ++s.generation;
    // What was read from the old folder is stale; handles to it must test false at once.
    DataAssets::Clear();
    Sprites::Clear();
}

std::optional<fs::path> Assets::RootOverride() { return State().override; }

uint64_t Assets::RootGeneration() { return State().generation; }

}  // namespace Engine
