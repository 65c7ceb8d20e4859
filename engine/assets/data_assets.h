#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"

namespace Engine {

namespace detail {

using DataAssetJson = Engine::JsonDetail::Json;

// How to make and fill one data asset class.
struct DataAssetFactory {
    std::string typeName;
    std::unique_ptr<DataAsset> (*create)();
    // False (with the reason) when a field does not fit; the asset is then thrown away.
    bool (*read)(const DataAssetJson& json, DataAsset& asset, std::string& error);
};

template <class T>
std::unique_ptr<DataAsset> CreateDataAsset() {
    return std::make_unique<T>();
}

template <class T>
bool ReadDataAsset(const DataAssetJson& json, DataAsset& asset, std::string& error) {
    // Straight into the asset (objects cannot be copied); on failure the caller discards it.
    try {
        FullJsonDetail::ReadContext context;
        FullJsonDetail::Read(json, static_cast<T&>(asset), context);
        return true;
    } catch (const FullJsonDetail::ReadFailure& failure) {
        error = failure.what();
        return false;
    }
}

template <class T>
const DataAssetFactory& FactoryOf() {
    static_assert(std::is_base_of_v<DataAsset, T>, "data asset classes derive from Engine::DataAsset");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a data asset class needs a default constructor and must not be abstract");
    static_assert(JsonRecord<T>,
                  "declare the data asset's fields with MZ_JSON_RECORD_INTRUSIVE or MZ_JSON_RECORD (an empty list is fine)");
    static const DataAssetFactory factory{DemangledName(typeid(T)), &CreateDataAsset<T>, &ReadDataAsset<T>};
    return factory;
}

void RegisterDataAssetType(std::string tag, const DataAssetFactory& factory);
// The class name without namespaces: "Orvyn::BaseItemDataSO" gives "BaseItemDataSO".
std::string UnqualifiedTypeName(const std::type_info& type);

// Builds an asset from the text of its file: the class its "$type" tag names, or `fallback`
// when the file names none. Logs why and gives null when the text is malformed, the tag is
// unknown or a field does not fit. `source` names the file in the log lines.
std::unique_ptr<DataAsset> BuildDataAsset(std::string_view text, const std::string& address, const std::string& source,
                                          const DataAssetFactory* fallback);

}  // namespace detail

// The data assets under assets/data, by address: the file's path below that folder without
// ".json" ("items/wood_chain" is assets/data/items/wood_chain.json). A file names its class
// with a "$type" tag ({"$type": "BaseItemDataSO", ...}); a file without one is read as the
// class asked for. Each address is read once and kept until Unload or Clear; a missing or
// broken file is logged once and gives an empty handle. Main thread only.
class DataAssets {
public:
    static constexpr const char* kTypeKey = "$type";

    // Makes the class known under the tag. Classes are registered before their files are
    // read (at boot, or in a test's set-up); registering again is harmless, and a tag taken
    // by another class keeps its first owner (with a warning).
    template <class T>
    static void Register(std::string tag) {
        detail::RegisterDataAssetType(std::move(tag), detail::FactoryOf<T>());
    }
    // Registers under the class name without its namespaces.
    template <class T>
    static void Register() {
        Register<T>(detail::UnqualifiedTypeName(typeid(T)));
    }
    static bool IsRegistered(std::string_view tag);

    // The asset at the address when it is a T (its tag may name any class derived from T).
    template <class T>
    static Ref<T> Load(std::string_view address) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data asset classes derive from Engine::DataAsset");
        DataAsset* asset = LoadUntyped(address, FallbackFor<T>());
        if (!asset) return {};
        if (T* typed = dynamic_cast<T*>(asset)) return Ref<T>(typed);
        LogWrongType(*asset, typeid(T));
        return {};
    }

    // Every asset in the folder and below it that is a T, in the byte order of their
    // addresses; files of other classes are passed over, broken ones logged and skipped.
    // The empty folder is the whole data folder.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder = {}) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data asset classes derive from Engine::DataAsset");
        std::vector<Ref<T>> assets;
        for (const std::string& address : AddressesIn(folder)) {
            if (T* typed = dynamic_cast<T*>(LoadUntyped(address, FallbackFor<T>()))) assets.emplace_back(typed);
        }
        return assets;
    }

    // The addresses of the files in the folder and below it, sorted.
    static std::vector<std::string> AddressesIn(std::string_view folder);
    static bool Exists(std::string_view address);
    // The file behind an address (whether or not it exists); empty for an invalid address
    // (absolute, or climbing out of the data folder).
    static std::filesystem::path PathOf(std::string_view address);

    // Drops one asset (its handles test false) so that the next Load reads the file again.
    static bool Unload(std::string_view address);
    // Drops every loaded asset and every remembered failure.
    static void Clear();
    static size_t LoadedCount();

    // The class a file without a tag is read as, when T can be made on its own.
    template <class T>
    static const detail::DataAssetFactory* FallbackFor() {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && JsonRecord<T>)
            return &detail::FactoryOf<T>();
        else
            return nullptr;
    }

private:
    static DataAsset* LoadUntyped(std::string_view address, const detail::DataAssetFactory* fallback);
    static void LogWrongType(const DataAsset& asset, const std::type_info& wanted);
};

}  // namespace Engine
