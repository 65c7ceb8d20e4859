#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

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
