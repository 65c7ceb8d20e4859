#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/addressables_types.h"
#include "engine/json/json_record.h"

namespace Engine {

// bundle.json, the manifest of a bundle folder under assets/bundles/<folder>/:
//
//     {"name": "sample_theme", "version": "1", "dependencies": [],
//      "files": [{"path": "theme.json", "fnv1a64": "0123456789abcdef"}],
//      "assets": [{"address": "SampleTheme", "file": "theme.json", "labels": ["sample"]}]}
//
// "local": true marks a bundle that ships with the game: it is never downloaded and loads
// in place. An asset entry without a "file" is an address without data: it stands for the
// bundle's content as a whole (content the game builds itself once the bundle is on the device),
// so it is checked and downloaded like any other, and loading it completes with no asset.
struct BundleFileEntry {
    std::string path;
    std::string fnv1a64;
};
MZ_JSON_RECORD(BundleFileEntry, path, fnv1a64)

struct BundleAssetEntry {
    std::string address;
    std::string file;
    std::vector<std::string> labels;
};
MZ_JSON_RECORD(BundleAssetEntry, address, file, labels)

struct BundleManifest {
    std::string name;
    std::string version;
    bool local = false;
    std::vector<std::string> dependencies;
    std::vector<BundleFileEntry> files;
    std::vector<BundleAssetEntry> assets;
};
MZ_JSON_RECORD(BundleManifest, name, version, local, dependencies, files, assets)

namespace detail {

struct CatalogueBundle {
    BundleManifest manifest;
    std::filesystem::path source;
    std::vector<int64_t> sizes;  // per file; -1 when the source file is missing
    std::vector<uint64_t> hashes;
    int64_t totalBytes = 0;
    // The bundle and every bundle it needs, itself first; or why that cannot be known.
    std::vector<std::string> closure;
    std::string closureError;
};

// Every bundle under the bundles folder, and the addresses and labels they provide. Problems
// in a manifest are logged when it is read: a manifest that cannot be trusted (malformed, a
// file path leaving its folder, a hash that is not one) drops its bundle; a bad asset entry
// or a duplicate address drops that entry (the first bundle by name keeps an address).
class BundleCatalogue {
public:
    void Scan(const std::filesystem::path& bundlesFolder);

    std::shared_ptr<const CatalogueBundle> Find(std::string_view name) const;
    // The address's location, then those of the label, each once.
    std::vector<ResourceLocation> Locate(std::string_view key) const;
    std::vector<std::string> BundleNames() const;

private:
    std::map<std::string, std::shared_ptr<const CatalogueBundle>, std::less<>> bundles_;
    std::map<std::string, ResourceLocation, std::less<>> byAddress_;
    std::map<std::string, std::vector<ResourceLocation>, std::less<>> byLabel_;
};

// DataPath::Persistent()/cache/bundles.
std::filesystem::path BundleCacheRoot();
// Where a downloaded bundle lives: <cache root>/<name>/<version>.
std::filesystem::path CachedBundleFolder(const CatalogueBundle& bundle);
// True when every file of the bundle is in its cache folder and matches its hash; a local
// bundle always is.
bool IsBundleCached(const CatalogueBundle& bundle);
// What is left to download: 0 when cached, otherwise the whole bundle.
int64_t MissingBytes(const CatalogueBundle& bundle);
// The file on the device: in the cache, or in place for a local bundle.
std::filesystem::path BundleFileOnDevice(const CatalogueBundle& bundle, std::string_view file);

}  // namespace detail

}  // namespace Engine
