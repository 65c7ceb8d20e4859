#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle_catalogue.h"

namespace Engine {

// For tests: a fresh temporary assets folder (with data/, sprites/ and bundles/) set as the
// assets root while this object lives. On destruction the previous root comes back and the
// folder is deleted.
class ScopedAssetsRoot {
public:
    ScopedAssetsRoot();
    ~ScopedAssetsRoot();
    ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
    ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file below the root, creating its folders; true on success.
    bool WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;

    struct BundleAsset {
        std::string address;
        std::string file;
        std::vector<std::string> labels;
    };
    // Writes bundles/<name>/ with the files and a manifest holding their hashes, and reloads
    // the catalogue.
    bool WriteBundle(const std::string& name, const std::string& version, const std::map<std::string, std::string>& files,
                     const std::vector<BundleAsset>& assets, const std::vector<std::string>& dependencies = {},
                     bool local = false) const;

private:
    std::filesystem::path path_;
    std::optional<std::filesystem::path> previous_;
};

}  // namespace Engine
