/*
 * Gives a test its own assets root and fills it with files and bundles. The constructor saves the
 * current override before setting the new root, and the destructor undoes both steps. WriteBundle
 * builds on WriteFile, then reloads the catalogue so that the bundle can be found.
 */
#include "engine/assets/scoped_assets_root.h"

#include "engine/assets/addressables.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_hash.h"
#include "engine/assets/sprites.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_full_profile.h"

namespace Engine {

namespace fs = std::filesystem;

ScopedAssetsRoot::ScopedAssetsRoot() : previous_(Assets::RootOverride()) {
    path_ = MakeTestFolder("mz-assets");
    for (const char* folder : {"data", "sprites", "bundles"}) Files::CreateDirectories(path_ / folder);
    Assets::SetRoot(path_);
}

ScopedAssetsRoot::~ScopedAssetsRoot() {
    // The root is switched back before the folder is deleted, so it does not point at a folder
    // that is gone. An empty path stands for having had no override.
    Assets::SetRoot(previous_.value_or(fs::path()));
    Files::DeleteDirectoryRecursive(path_);
}

bool ScopedAssetsRoot::WriteFile(const fs::path& relative, std::string_view bytes) const {
    const fs::path target = path_ / relative;
    // A listing made earlier would not know the new file.
    Sprites::ForgetImageListing();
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
        // Stops before the manifest is written and the catalogue reloaded; files already written
        // stay until destruction.
        if (!WriteFile(folder / path, bytes)) return false;
        // Hashed from the bytes in memory, in the form ParseHex accepts.
        manifest.files.push_back({path, ContentHash::ToHex(ContentHash::Fnv1a64(bytes))});
    }
    for (const BundleAsset& asset : assets) manifest.assets.push_back({asset.address, asset.file, asset.labels});
    if (!WriteFile(folder / "bundle.json", FullJson::ToJson(manifest, true))) return false;
    Addressables::ReloadCatalogue();
    return true;
}

}  // namespace Engine
