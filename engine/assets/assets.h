#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

// Where the game's read-only content lives: the assets folder with data/, sprites/ and
// bundles/ below it. Main thread only.
struct Assets {
    // The folder in use: the one set with SetRoot, otherwise the first found of
    //   - an "assets" folder holding "data", beside the executable or in a folder above it;
    //   - the same, walking up from the current folder;
    //   - the source tree's assets folder the build was made from.
    // Found once and kept; when nothing is found, "assets" in the current folder is used
    // (and a warning logged), so every load fails with a clear message instead of a crash.
    static std::filesystem::path Root();
    // Sets the folder (made absolute); the empty path goes back to finding it. What was read
    // from the previous folder is dropped: data assets and sprites at once (their handles
    // test false), the bundle catalogue on its next use.
    static void SetRoot(std::filesystem::path root);
    // The override set with SetRoot, if any.
    static std::optional<std::filesystem::path> RootOverride();

    static std::filesystem::path DataFolder() { return Root() / "data"; }
    static std::filesystem::path SpritesFolder() { return Root() / "sprites"; }
    static std::filesystem::path BundlesFolder() { return Root() / "bundles"; }

    // Searches upwards from the folder for an "assets" folder that holds "data".
    static std::optional<std::filesystem::path> FindAbove(const std::filesystem::path& start);

    // Changes whenever the root changes, so the caches built on it know to start over.
    static uint64_t RootGeneration();
};

}  // namespace Engine
