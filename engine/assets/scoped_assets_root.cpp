#include "engine/assets/scoped_assets_root.h"

#include <unistd.h>

#include <system_error>

#include "engine/assets/addressables.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_hash.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"

namespace Engine {

namespace fs = std::filesystem;

ScopedAssetsRoot::ScopedAssetsRoot() : previous_(Assets::RootOverride()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "mz-assets-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Log::Error("Failed to create a temporary assets folder under " + base.string());
        pattern = (base / ("mz-assets-" + std::to_string(::getpid()))).string();
    }
    path_ = pattern;
    for (const char* folder : {"data", "sprites", "bundles"}) Files::CreateDirectories(path_ / folder);
    Assets::SetRoot(path_);
}

ScopedAssetsRoot::~ScopedAssetsRoot() {
    Assets::SetRoot(previous_.value_or(fs::path()));
    Files::DeleteDirectoryRecursive(path_);
}

bool ScopedAssetsRoot::WriteFile(const fs::path& relative, std::string_view bytes) const {
    const fs::path target = path_ / relative;
    return Files::CreateDirectories(target.parent_path()) && Files::WriteAllText(target, bytes);
}

bool ScopedAssetsRoot::WriteBundle(const std::string& name, const std::string& version,
                                   const std::map<std::string, std::string>& files, const std::vector<BundleAsset>& assets,
                                   const std::vector<std::string>& dependencies, bool local) const {
    BundleManifest manifest;
    manifest.name = name;
    manifest.version = version;
    manifest.local = local;
    manifest.dependencies = dependencies;
    const fs::path folder = fs::path("bundles") / name;
    for (const auto& [path, bytes] : files) {
        if (!WriteFile(folder / path, bytes)) return false;
        manifest.files.push_back({path, ContentHash::ToHex(ContentHash::Fnv1a64(bytes))});
    }
    for (const BundleAsset& asset : assets) manifest.assets.push_back({asset.address, asset.file, asset.labels});
    if (!WriteFile(folder / "bundle.json", FullJson::ToJson(manifest, true))) return false;
    Addressables::ReloadCatalogue();
    return true;
}

}  // namespace Engine
