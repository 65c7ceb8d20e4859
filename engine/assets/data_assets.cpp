/*
 * Finds, builds and keeps data assets by address. LoadUntyped brings the address to one normal
 * form, answers from the store or the set of remembered failures, and otherwise reads the file and
 * hands its text to BuildDataAsset. That picks a factory by tag from the registry, or takes the
 * caller's fallback, then creates, fills and names the asset. The registry and the store are
 * separate function-local statics, so Clear empties the store but leaves the registered types.
 * Tags must be registered before a file that names them is loaded, since that failure is
 * remembered too.
 */
#include "engine/assets/data_assets.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Holds pointers without owning the factories, so each must outlive its entry; those from
// FactoryOf are statics.
struct Registry {
    std::unordered_map<std::string, const detail::DataAssetFactory*> byTag;
};

// Built on first use, so a registration made during static initialization finds it ready.
Registry& Types() {
    static Registry registry;
    return registry;
}

struct Store {
    // The object table must outlive the assets the store owns, down to static destruction.
    Store() { (void)detail::Objects(); }
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> loaded;
    // Normalized addresses whose load failed. They are not tried again until Unload or Clear
    // removes them.
    std::set<std::string, std::less<>> failed;
};

Store& Loaded() {
    static Store store;
    return store;
}

// An address with nothing to tidy (the common case: a start looks up some three hundred) is
// its own normal form.
bool IsNormalAlready(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.back() == '/') return false;
    if (address.size() >= 5 && address.substr(address.size() - 5) == ".json") return false;
    if (address.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The end is included so that the last part is checked too. "items/chain" gives "items" and
    // "chain" and passes; "items//chain" gives an empty part and needs tidying.
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        if (end == std::string_view::npos) end = address.size();
        const std::string_view part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// "items/chain", "items/chain.json", "items\\chain" and "./items/chain" are one address;
// absolute paths and paths that climb out of the data folder are none.
std::optional<std::string> NormalizeAddress(std::string_view address, bool allowEmpty) {
    if (IsNormalAlready(address)) return std::string(address);
    std::string text(address);
    std::replace(text.begin(), text.end(), '\\', '/');
    // Removed before the path is normalized, and only once: callers append ".json" again to reach
    // the file.
    if (text.size() >= 5 && text.compare(text.size() - 5, 5, ".json") == 0) text.resize(text.size() - 5);
    fs::path path(text);
    // The root name is checked apart, because on Windows "C:items" has a drive and yet is not
    // absolute.
    if (path.is_absolute() || path.has_root_name()) return std::nullopt;
    // Inner climbs are resolved here: "items/../levels/a" becomes "levels/a".
    std::string normal = path.lexically_normal().generic_string();
    while (!normal.empty() && normal.back() == '/') normal.pop_back();
    if (normal == ".") normal.clear();
    if (normal.empty()) {
        if (allowEmpty) return normal;
        return std::nullopt;
    }
    // After normalization a surviving ".." can only stand at the front, so this check is enough. A
    // name such as "..a" is still allowed.
    if (normal == ".." || normal.rfind("../", 0) == 0) return std::nullopt;
    return normal;
}

void LogInvalidAddress(std::string_view address) {
    Log::Error("Data asset address '" + std::string(address) + "' is not a path inside the data folder");
}

std::string LastComponent(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

}  // namespace

namespace detail {

void RegisterDataAssetType(std::string tag, const DataAssetFactory& factory) {
    if (tag.empty()) {
        Log::Error("Data asset class " + factory.typeName + " cannot be registered under an empty type tag");
        return;
    }
    // emplace leaves an existing entry alone, so the first owner keeps the tag. Pointer identity
    // tells a repeated registration, which is silent, from a clash.
    auto [it, added] = Types().byTag.emplace(tag, &factory);
    if (!added && it->second != &factory) {
        Log::Warning("Data asset type tag '" + tag + "' already names " + it->second->typeName + "; " + factory.typeName +
                     " is not registered under it");
    }
}

std::string UnqualifiedTypeName(const std::type_info& type) {
    std::string name = DemangledName(type);
    // The last "::" outside template brackets ends the qualification.
    size_t cut = 0;
    // Depth keeps qualifiers inside template arguments from counting: "A::Box<B::C>" is cut after
    // the first "::" and gives "Box<B::C>".
    int depth = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == ':' && name[i + 1] == ':' && depth == 0) cut = i + 2;
    }
    return name.substr(cut);
}

std::unique_ptr<DataAsset> BuildDataAsset(std::string_view text, const std::string& address, const std::string& source,
                                          const DataAssetFactory* fallback) {
    const std::string where = "Data asset '" + address + "' (" + source + ")";
    std::string malformed;
    std::optional<DataAssetJson> parsed = JsonDetail::TryParse(text, true, malformed);
    if (!parsed) {
        Log::Error(where + ": malformed JSON: " + malformed);
        return nullptr;
    }
    DataAssetJson& document = *parsed;
    if (!document.is_object()) {
        Log::Error(where + ": expects a JSON object but holds " + JsonDetail::KindName(document));
        return nullptr;
    }
    std::string tag;
    // A tag in the file wins over the fallback. An unknown tag is an error even when a fallback
    // exists, so the file is not read as the wrong class.
    const DataAssetFactory* factory = fallback;
    if (auto it = document.find(DataAssets::kTypeKey); it != document.end()) {
        if (!it->is_string()) {
            Log::Error(where + ": \"$type\" expects a string but holds " + JsonDetail::KindName(*it));
            return nullptr;
        }
        tag = it->get<std::string>();
        auto known = Types().byTag.find(tag);
        if (known == Types().byTag.end()) {
            Log::Error(where + ": unknown data asset type '" + tag + "' (no class is registered under this tag)");
            return nullptr;
        }
        factory = known->second;
    } else if (!factory) {
        Log::Error(where + ": names no \"$type\", and the class asked for cannot be made on its own");
        return nullptr;
    }
    std::unique_ptr<DataAsset> asset = factory->create();
    std::string error;
    if (!factory->read(document, *asset, error)) {
        Log::Error(where + ": " + error);
        return nullptr;
    }
    // Address, tag and name are set before OnLoaded, so the override can use them. The tag stays
    // empty when the fallback was used.
    DataAssetAccess::Set(*asset, address, tag);
    asset->SetName(LastComponent(address));
    // An exception from OnLoaded counts as a failed load: the half-prepared asset is destroyed
    // here and does not reach the store.
    try {
        asset->OnLoaded();
    } catch (const std::exception& e) {
        Log::Error(where + ": " + factory->typeName + "::OnLoaded failed: " + e.what());
        return nullptr;
    }
    return asset;
}

}  // namespace detail

bool DataAssets::IsRegistered(std::string_view tag) { return Types().byTag.count(std::string(tag)) > 0; }

fs::path DataAssets::PathOf(std::string_view address) {
    std::optional<std::string> normal = NormalizeAddress(address, false);
    if (!normal) return {};
    return Assets::DataFolder() / (*normal + ".json");
}

bool DataAssets::Exists(std::string_view address) {
    fs::path path = PathOf(address);
    return !path.empty() && Files::Exists(path);
}

std::vector<std::string> DataAssets::AddressesIn(std::string_view folder) {
    std::vector<std::string> addresses;
    std::optional<std::string> normal = NormalizeAddress(folder, true);
    if (!normal) {
        LogInvalidAddress(folder);
        return addresses;
    }
    const fs::path data = Assets::DataFolder();
    const fs::path start = normal->empty() ? data : data / *normal;
    std::error_code ec;
    // A folder that does not exist gives an empty list without a log line, unlike an invalid
    // address.
    if (!fs::is_directory(start, ec)) return addresses;
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->path().extension() != ".json") continue;
        // Relative to the data folder, not to the folder asked for, so each result can be passed
        // straight to Load.
        fs::path relative = it->path().lexically_relative(data);
        relative.replace_extension();
        addresses.push_back(relative.generic_string());
    }
    if (ec) Log::Warning("Data assets: listing " + start.string() + " stopped early: " + ec.message());
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

DataAsset* DataAssets::LoadUntyped(std::string_view address, const detail::DataAssetFactory* fallback) {
    std::optional<std::string> normal = NormalizeAddress(address, false);
    if (!normal) {
        LogInvalidAddress(address);
        return nullptr;
    }
    Store& store = Loaded();
    // The stored asset is returned whatever class is now wanted; Load checks the type. For a file
    // without a tag, the first successful load therefore settles its class until it is unloaded.
    if (auto it = store.loaded.find(*normal); it != store.loaded.end()) return it->second.get();
    if (store.failed.count(*normal)) return nullptr;

    const fs::path path = Assets::DataFolder() / (*normal + ".json");
    std::optional<std::string> text = Files::ReadAllText(path);
    std::unique_ptr<DataAsset> asset;
    if (!text) {
        Log::Error("Data asset '" + *normal + "' not found: no file " + path.string());
    } else {
        asset = detail::BuildDataAsset(*text, *normal, path.string(), fallback);
    }
    if (!asset) {
        // Remembered, so a screen asking every frame logs it once.
        store.failed.insert(*normal);
        return nullptr;
    }
    // Taken before the move. The pointer stays valid because only ownership passes to the map,
    // while the asset stays where it is on the heap.
    DataAsset* raw = asset.get();
    store.loaded.emplace(*normal, std::move(asset));
    return raw;
}

void DataAssets::LogWrongType(const DataAsset& asset, const std::type_info& wanted) {
    Log::Error("Data asset '" + asset.address() + "' is a " + DemangledName(typeid(asset)) + ", not a " + DemangledName(wanted));
}

bool DataAssets::Unload(std::string_view address) {
    std::optional<std::string> normal = NormalizeAddress(address, false);
    if (!normal) return false;
    Store& store = Loaded();
    store.failed.erase(*normal);
    // True only when an asset was dropped; forgetting a remembered failure alone gives false.
    return store.loaded.erase(*normal) > 0;
}

void DataAssets::Clear() {
    Store& store = Loaded();
    store.loaded.clear();
    store.failed.clear();
}

size_t DataAssets::LoadedCount() { return Loaded().loaded.size(); }

}  // namespace Engine
