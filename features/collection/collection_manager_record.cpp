// The record and the save contract of CollectionManager.
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/collection/collection_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"

namespace Orvyn::Collections {

namespace {

constexpr const char* kLog = "[CollectionManager] ";

}  // namespace

CollectionPlayerData& CollectionManager::PlayerData() {
    if (!record_) record_ = CollectionPlayerData{};
    return *record_;
}

std::optional<CollectionPlayerData> CollectionManager::ReadRecord(const std::string& text, const std::string& file) {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    // The loader names the file it sets aside; a copy from elsewhere is named here.
    if (!parsed) {
        if (file.empty()) Engine::Log::Warning(std::string(kLog) + "the record does not read (" + failure + ")");
        return std::nullopt;
    }
    // What an older build wrote without a record.
    if (parsed->is_null()) return CollectionPlayerData{};
    if (!parsed->is_object()) {
        if (file.empty()) Engine::Log::Warning(std::string(kLog) + "the record is no JSON object");
        return std::nullopt;
    }
    // A copy from elsewhere (the cloud, an older key) is taken whole or not at all: the player's
    // own record stays rather than take a copy's repaired values.
    if (file.empty()) {
        std::optional<CollectionPlayerData> record = Engine::FullJson::FromValue<CollectionPlayerData>(*parsed);
        if (!record) Engine::Log::Warning(std::string(kLog) + "the record does not read as a whole");
        return record;
    }
    // The saved file: one value that does not read costs only itself, an album entry that does
    // not read only that album; the other albums and the wild cards stay.
    CollectionPlayerData record;
    for (const Engine::FieldReadFailure& bad : Engine::ReadEntryByEntry(*parsed, record))
        Persistence::ReportRepairedValue(file, bad.field, Persistence::UnreadValueRepair(bad));
    // A count below 0 would make the bar or the wild cards owe points the player never had.
    for (auto [field, value] :
         {std::pair{"wildCardCount", &record.wildCardCount}, std::pair{"wildCardPoints", &record.wildCardPoints},
          std::pair{"remainWildCardPointsToAdd", &record.remainWildCardPointsToAdd}}) {
        if (*value >= 0) continue;
        Persistence::ReportRepairedValue(file, field, "is " + std::to_string(*value) + "; it is set to 0");
        *value = 0;
    }
    return record;
}

std::string CollectionManager::GetSaveData() { return record_ ? Engine::FullJson::ToJson(*record_) : std::string(); }

bool CollectionManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

bool CollectionManager::SetSaveData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) {
        record_ = CollectionPlayerData{};
        ImportLegacyPreference();
        return true;
    }
    std::optional<CollectionPlayerData> record = ReadRecord(data, GetId());
    // The main data manager sets the unreadable file aside; the player goes on with a new
    // record, so the collection keeps working.
    record_ = record ? std::move(*record) : CollectionPlayerData{};
    return record.has_value();
}

bool CollectionManager::SetCloudSyncData(const std::string& data) {
    // A cloud copy that does not read must not take the player's local cards away.
    std::optional<CollectionPlayerData> record = ReadRecord(data, {});
    if (!record) return false;
    record_ = std::move(*record);
    return true;
}

void CollectionManager::SetLegacySyncData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return;
    if (std::optional<CollectionPlayerData> record = ReadRecord(data, {})) record_ = std::move(*record);
}

void CollectionManager::ImportLegacyPreference() {
    if (!Engine::PlayerPrefs::HasKey(kLegacyKey)) return;
    std::optional<CollectionPlayerData> record = ReadRecord(Engine::PlayerPrefs::GetString(kLegacyKey), {});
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
