/*
 * Turns the manifests under the bundles folder into lookups by bundle name, address and label, and
 * answers where a bundle's files are on the device. Scan reads and checks the manifests, works out
 * what each bundle depends on, and only then builds the locations, because each location carries a
 * copy of its bundle's dependency list. The free functions at the end take one catalogue bundle
 * and compare it with the cache folder, while local bundles skip the cache and are used from their
 * source folder.
 */
#include "engine/assets/bundle_catalogue.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/assets/content_hash.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/json/json_full_profile.h"

namespace Engine::detail {

namespace fs = std::filesystem;

namespace {

bool IsInsideFolder(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    const std::string normal = p.lexically_normal().generic_string();
    // Comparing with the normalised form also refuses paths that stay inside but take a detour:
    // "a/../b.json" becomes "b.json" and differs. Each file thus has one spelling, which the
    // duplicate check and the asset lookup rely on, as both compare plain strings.
    return normal != "." && normal != ".." && normal.rfind("../", 0) != 0 && normal == p.generic_string();
}

std::string ResourceTypeOf(const std::string& file) {
    if (file.empty()) return "None";
    const std::string extension = fs::path(file).extension().string();
    if (extension == ".json") return "DataAsset";
    if (extension == ".png") return "Sprite";
    // Empty means neither kind, which is distinct from "None"; the comparison is case-sensitive,
    // so ".PNG" ends up here.
    return {};
}

// Reads and checks one manifest; null (logged) when the bundle cannot be used.
std::shared_ptr<CatalogueBundle> ReadBundle(const fs::path& folder) {
    const fs::path manifestPath = folder / "bundle.json";
    std::optional<std::string> text = Files::ReadAllText(manifestPath);
    // Quiet on purpose: a folder without a manifest is simply not a bundle.
    if (!text) return nullptr;
    auto bundle = std::make_shared<CatalogueBundle>();
    const std::string where = "Bundle manifest " + manifestPath.string();
    if (!FullJson::Populate(*text, bundle->manifest)) {
        Log::Error(where + " could not be read; the bundle is left out of the catalogue");
        return nullptr;
    }
    BundleManifest& m = bundle->manifest;
    // Dependencies and the catalogue refer to this name, so a manifest without one goes by its
    // folder's name.
    if (m.name.empty()) m.name = folder.filename().string();
    if (m.version.empty()) {
        Log::Warning(where + ": no version; using \"0\"");
        m.version = "0";
    }
    bundle->source = folder;

    std::set<std::string> seen;
    // Keeps hashes and sizes parallel to the manifest's files: each file that passes adds exactly
    // one entry to both, and a file that fails drops the whole bundle. IsBundleCached indexes
    // files and hashes with the same number.
    for (const BundleFileEntry& file : m.files) {
        if (!IsInsideFolder(file.path)) {
            Log::Error(where + ": file path '" + file.path + "' is not a plain path inside the bundle; the bundle is left out");
            return nullptr;
        }
        if (!seen.insert(file.path).second) {
            Log::Error(where + ": file '" + file.path + "' is listed twice; the bundle is left out");
            return nullptr;
        }
        std::optional<uint64_t> hash = ContentHash::ParseHex(file.fnv1a64);
        if (!hash) {
            Log::Error(where + ": file '" + file.path + "' has no valid fnv1a64 hash (16 hex digits); the bundle is left out");
            return nullptr;
        }
        bundle->hashes.push_back(*hash);
        std::error_code ec;
        const auto size = fs::file_size(folder / file.path, ec);
        if (ec) {
            Log::Warning(where + ": file '" + file.path + "' is missing; downloading the bundle will fail");
            // The -1 holds the file's place in the list and is not added to the total: files of
            // 100 and 200 bytes and a missing one give sizes 100, 200, -1 and a total of 300.
            bundle->sizes.push_back(-1);
        } else {
            bundle->sizes.push_back(static_cast<int64_t>(size));
            bundle->totalBytes += static_cast<int64_t>(size);
        }
    }

    // A bad asset entry costs only itself, unlike a bad file entry. The file must be among those
    // listed above, since only listed files are hashed and checked in the cache.
    std::vector<BundleAssetEntry> kept;
    for (BundleAssetEntry& asset : m.assets) {
        if (asset.address.empty()) {
            Log::Warning(where + ": an asset entry has no address; it is left out");
        } else if (asset.file.empty()) {
            kept.push_back(std::move(asset));  // an address without data
        } else if (!seen.count(asset.file)) {
            Log::Warning(where + ": asset '" + asset.address + "' names file '" + asset.file + "', which the bundle does not list; it is left out");
        } else if (ResourceTypeOf(asset.file).empty()) {
            Log::Warning(where + ": asset '" + asset.address + "' is neither a .json data asset nor a .png sprite; it is left out");
        } else {
            kept.push_back(std::move(asset));
        }
    }
    m.assets = std::move(kept);
    return bundle;
}

// Walks each bundle's dependencies breadth first, so the bundle itself comes first in its closure.
// If A needs B and C, and B needs C, the queue runs A, B, C, C; the second C is skipped and the
// closure is A, B, C.
void ComputeClosures(std::map<std::string, std::shared_ptr<CatalogueBundle>, std::less<>>& bundles) {
    for (auto& [name, bundle] : bundles) {
        std::vector<std::string> pending{name};
        std::set<std::string> visited;
        while (!pending.empty()) {
            std::string next = pending.front();
            pending.erase(pending.begin());
            // Besides removing duplicates, this ends the walk when bundles depend on each other in
            // a circle.
            if (!visited.insert(next).second) continue;
            auto it = bundles.find(next);
            if (it == bundles.end()) {
                // The closure keeps the names gathered so far, so it is complete only while
                // closureError is empty. The missing bundle may be an indirect dependency of the
                // one named here.
                bundle->closureError = "Bundle '" + name + "' needs bundle '" + next + "', which is not in the catalogue";
                break;
            }
            bundle->closure.push_back(next);
            for (const std::string& dependency : it->second->manifest.dependencies) pending.push_back(dependency);
        }
    }
}

}  // namespace

void BundleCatalogue::Scan(const fs::path& bundlesFolder) {
    bundles_.clear();
    byAddress_.clear();
    byLabel_.clear();

    std::vector<fs::path> folders;
    std::error_code ec;
    if (fs::is_directory(bundlesFolder, ec)) {
        // An error while listing ends the loop and keeps the folders found up to then; a bundles
        // folder that does not exist leaves the catalogue empty.
        for (fs::directory_iterator it(bundlesFolder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            // A folder without a manifest reads as no bundle below, quietly: no look of its own first.
            if (it->is_directory(typeError)) folders.push_back(it->path());
        }
    }
    // Directory order is unspecified. Sorting makes the same folder win each time when two
    // manifests give the same bundle name.
    std::sort(folders.begin(), folders.end());
    std::map<std::string, std::shared_ptr<CatalogueBundle>, std::less<>> read;
    for (const fs::path& folder : folders) {
        std::shared_ptr<CatalogueBundle> bundle = ReadBundle(folder);
        if (!bundle) continue;
        const std::string name = bundle->manifest.name;
        if (read.count(name)) {
            Log::Error("Bundle manifest " + (folder / "bundle.json").string() + ": another folder already provides bundle '" + name +
                       "'; this one is left out");
            continue;
        }
        read.emplace(name, std::move(bundle));
    }
    // Needs the full set of bundles, or a dependency read later would be reported as missing. It
    // also has to run while the bundles can still be written to, as bundles_ holds them as const.
    ComputeClosures(read);
    for (auto& [name, bundle] : read) bundles_.emplace(name, std::move(bundle));

    for (const auto& [name, bundle] : bundles_) {
        for (const BundleAssetEntry& asset : bundle->manifest.assets) {
            ResourceLocation location{asset.address, name, asset.file, ResourceTypeOf(asset.file), asset.labels, bundle->closure};
            if (!byAddress_.emplace(asset.address, location).second) {
                Log::Warning("Bundle '" + name + "': address '" + asset.address + "' is already provided by bundle '" +
                             byAddress_.find(asset.address)->second.bundle + "'; the first keeps it");
                // Skips the labels too, so a label never leads to an entry that lost its address
                // to another bundle.
                continue;
            }
            for (const std::string& label : asset.labels) byLabel_[label].push_back(location);
        }
    }
}

// The caller shares ownership, so a bundle it holds outlives a later Scan that clears the
// catalogue.
std::shared_ptr<const CatalogueBundle> BundleCatalogue::Find(std::string_view name) const {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : it->second;
}

std::vector<ResourceLocation> BundleCatalogue::Locate(std::string_view key) const {
    std::vector<ResourceLocation> locations;
    if (auto it = byAddress_.find(key); it != byAddress_.end()) locations.push_back(it->second);
    if (auto it = byLabel_.find(key); it != byLabel_.end()) {
        for (const ResourceLocation& location : it->second) {
            bool already = false;
            // Addresses are unique across the catalogue, so comparing them is enough. A repeat
            // arises when the key is both an asset's address and one of its labels, or when an
            // entry lists the same label twice.
            for (const ResourceLocation& known : locations) already = already || known.primaryKey == location.primaryKey;
            if (!already) locations.push_back(location);
        }
    }
    return locations;
}

std::vector<std::string> BundleCatalogue::BundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : bundles_) names.push_back(name);
    return names;
}

fs::path BundleCacheRoot() { return DataPath::Persistent() / "cache" / "bundles"; }

fs::path CachedBundleFolder(const CatalogueBundle& bundle) {
    // The version is part of the path, so a bundle whose version changes is looked for in a
    // different folder and the files of the earlier one do not count for it.
    return BundleCacheRoot() / Files::SanitizeFileName(bundle.manifest.name) / Files::SanitizeFileName(bundle.manifest.version);
}

bool IsBundleCached(const CatalogueBundle& bundle) {
    if (bundle.manifest.local) return true;
    const fs::path folder = CachedBundleFolder(bundle);
    // The hashes are asked for again on each call, and the first missing or differing file settles
    // the answer. A bundle that lists no files passes without a look at the disk.
    for (size_t i = 0; i < bundle.manifest.files.size(); ++i) {
        std::optional<uint64_t> hash = ContentHash::OfFile(folder / bundle.manifest.files[i].path);
        if (!hash || *hash != bundle.hashes[i]) return false;
    }
    return true;
}

int64_t MissingBytes(const CatalogueBundle& bundle) { return IsBundleCached(bundle) ? 0 : bundle.totalBytes; }

fs::path BundleFileOnDevice(const CatalogueBundle& bundle, std::string_view file) {
    // Only builds the path; whether the file is there and intact is for IsBundleCached to tell.
    return (bundle.manifest.local ? bundle.source : CachedBundleFolder(bundle)) / std::string(file);
}

}  // namespace Engine::detail
