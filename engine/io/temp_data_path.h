#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// For tests: a new, empty folder "<temp>/<prefix>-<pid>-XXXXXX". A process that crashes or is
// killed never runs the destructor that would remove its folders, so the folders of this
// prefix whose process has ended, and that have not changed for ten minutes, are removed
// first (once per prefix and process).
std::filesystem::path MakeTestFolder(std::string_view prefix);

// For tests: a fresh, empty, unique temporary folder set as the persistent data folder for
// the lifetime of this object. On destruction the previous setting comes back and the folder
// is deleted with everything in it.
class ScopedTempDataPath {
public:
    ScopedTempDataPath();
    ~ScopedTempDataPath();
    ScopedTempDataPath(const ScopedTempDataPath&) = delete;
    ScopedTempDataPath& operator=(const ScopedTempDataPath&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<std::filesystem::path> previous_;
};

}  // namespace Engine
