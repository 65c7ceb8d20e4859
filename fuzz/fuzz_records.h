#pragma once

// What the family targets of the saved records and the bundles' data assets share: one
// component of each data manager, the round trip of its save contract and of a preference, and
// a data asset built from a file's text as the asset loaders build it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/data_assets.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "foundation/persistence/persistant_variable.h"
#include "fuzz/fuzz_support.h"
#include "persistence/data/i_cloud_sync_data_manager.h"

namespace FuzzSupport {

// One component of each data manager, made once (as the main scene holds one).
template <class Manager>
Manager& One() {
    static Manager* manager = [] {
        auto* made = Engine::GameObject::Create("fuzz record")->AddComponent<Manager>();
        ResetEngineAtExit();
        return made;
    }();
    return *manager;
}

// What the manager holds, written and read again, is the same record.
inline void RequireStable(Orvyn::Persistence::IGameDataManager& manager) {
    const std::string written = manager.GetSaveData();
    Require(manager.SetSaveData(written));
    Require(manager.GetSaveData() == written);
}

// The file's text, read as the start reads it: whatever it held, what is kept is stable.
template <class Manager>
void ReadSaved(const std::string& text) {
    Manager& manager = One<Manager>();
    manager.SetSaveData(text);
    RequireStable(manager);
}

// A cloud text that reads becomes the held record; one that does not changes nothing.
template <class Manager>
void ReadCloud(const std::string& text) {
    Manager& manager = One<Manager>();
    manager.SetSaveData("");
    const std::string before = manager.GetSaveData();
    if (!manager.SetCloudSyncData(text)) Require(manager.GetSaveData() == before);
    Require(manager.GetCloudSyncData() == manager.GetSaveData());
    RequireStable(manager);
}

// An older install's text, imported over a fresh record: what is kept is stable.
template <class Manager>
void ReadLegacy(const std::string& text) {
    Manager& manager = One<Manager>();
    manager.SetSaveData("");
    manager.SetLegacySyncData(text);
    manager.SetLegacyNotSyncData(text);
    RequireStable(manager);
}

// A preference read through the variable its owner keeps: written back and read again, it is
// written the same.
template <class Record, class... Service>
void ReadPreference(std::string_view key, const std::string& text, Service... service) {
    Engine::PlayerPrefs::SetString(key, text);
    const Orvyn::Foundation::PersistantVariable<Record> variable{std::string(key), Record{}, service...};
    variable.SetValue(variable.Value());
    const std::string written = Engine::PlayerPrefs::GetString(key);
    variable.SetValue(variable.Value());
    Require(Engine::PlayerPrefs::GetString(key) == written);
}

// The asset of a file's text (a class its "$type" names, else Asset), or null when it does not
// read, as a data asset or a downloaded bundle's file is read.
template <class Asset>
std::unique_ptr<Asset> BuildAsset(std::string_view text) {
    std::unique_ptr<Engine::DataAsset> built =
        Engine::detail::BuildDataAsset(text, "fuzz/asset", "fuzz file", &Engine::detail::FactoryOf<Asset>());
    auto* typed = dynamic_cast<Asset*>(built.get());
    if (!typed) return nullptr;
    built.release();
    return std::unique_ptr<Asset>(typed);
}

// An asset that reads, written and read again, is the same asset; the asset, or null.
template <class Asset>
std::unique_ptr<Asset> ReadAsset(std::string_view text) {
    std::unique_ptr<Asset> asset = BuildAsset<Asset>(text);
    if (!asset) return nullptr;
    const std::string written = Engine::FullJsonDetail::Write(*asset).dump();
    const std::unique_ptr<Asset> again = BuildAsset<Asset>(written);
    Require(again != nullptr && Engine::FullJsonDetail::Write(*again).dump() == written);
    return asset;
}

}  // namespace FuzzSupport
