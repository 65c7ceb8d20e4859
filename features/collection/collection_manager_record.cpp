// The record and the save contract of CollectionManager.
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/collection/collection_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Collections {

namespace {

constexpr const char* kLog = "[CollectionManager] ";

}  // namespace

CollectionPlayerData& CollectionManager::PlayerData() {
    if (!record_) record_ = CollectionPlayerData{};
    return *record_;
}

std::optional<CollectionPlayerData> CollectionManager::ReadRecord(const std::string& text) {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) {
        Engine::Log::Warning(std::string(kLog) + "the record does not read (" + failure + ")");
        return std::nullopt;
    }
    // What an older build wrote without a record.
    if (parsed->is_null()) return CollectionPlayerData{};
    if (!parsed->is_object()) {
        Engine::Log::Warning(std::string(kLog) + "the record is no JSON object");
        return std::nullopt;
    }
    return Engine::FullJson::FromValue<CollectionPlayerData>(*parsed);
}

std::string CollectionManager::GetSaveData() { return record_ ? Engine::FullJson::ToJson(*record_) : std::string(); }

bool CollectionManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

bool CollectionManager::SetSaveData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) {
        record_ = CollectionPlayerData{};
        ImportLegacyPreference();
        return true;
    }
    std::optional<CollectionPlayerData> record = ReadRecord(data);
    // The main data manager sets the unreadable file aside; the player goes on with a new
    // record, so the collection keeps working.
    record_ = record ? std::move(*record) : CollectionPlayerData{};
    return record.has_value();
}

bool CollectionManager::SetCloudSyncData(const std::string& data) {
    // A cloud copy that does not read must not take the player's local cards away.
    std::optional<CollectionPlayerData> record = ReadRecord(data);
    if (!record) return false;
    record_ = std::move(*record);
    return true;
}

void CollectionManager::SetLegacySyncData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return;
    if (std::optional<CollectionPlayerData> record = ReadRecord(data)) record_ = std::move(*record);
}

void CollectionManager::ImportLegacyPreference() {
    if (!Engine::PlayerPrefs::HasKey(kLegacyKey)) return;
    std::optional<CollectionPlayerData> record = ReadRecord(Engine::PlayerPrefs::GetString(kLegacyKey));
    if (!record) {
        // Kept: a later version may read what this one cannot.
        Engine::Log::Warning(std::string(kLog) + "the record of the older key " + kLegacyKey +
                             " does not read; it is left where it is");
        return;
    }
    record_ = std::move(*record);
    // The key goes only once the imported record is on its way to the disk; while saving is off
    // the next start imports it again.
    if (!SaveData()) return;
    Engine::PlayerPrefs::DeleteKey(kLegacyKey);
    Engine::PlayerPrefs::Save();
    Engine::Log::Info(std::string(kLog) + "the record of the older key " + kLegacyKey + " was imported");
}

}  // namespace Orvyn::Collections
