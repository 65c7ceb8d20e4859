#include "meta/areas/area_data_manager.h"

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "meta/areas/area_data_json.h"
#include "meta/areas/area_manager_data_migrator.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::MetaGame {

AreaData& AreaDataManager::Data() {
    if (!data_) data_ = AreaData::CreateDefault(AreaData::kDefaultAreaId);
    data_->EnsureData();
    return *data_;
}

std::string AreaDataManager::GetSaveData() { return Engine::FullJson::ToJson(Data()); }

bool AreaDataManager::SaveData() { return Persistence::GameDataStorage::SaveData(this); }

bool AreaDataManager::ReadRecordText(const std::string& text, std::optional<AreaData>& record) {
    std::string failure;
    const std::optional<AreaDataJson::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed) return false;
    if (parsed->is_null()) {
        record.reset();
        return true;
    }
    if (!parsed->is_object()) return false;
    const bool olderMapShape =
        !AreaDataJson::HasRecordKeys(*parsed) &&
        (AreaDataJson::HasMember(*parsed, "areaDataDict") || AreaDataJson::HasMember(*parsed, "_allAreaProgressDict"));
    // A copy of an earlier version that reached the file or the cloud unconverted: importing
    // it keeps its areas instead of reading them as nothing.
    if (olderMapShape)
        record = AreaManagerDataMigrator::DeserializeLegacyAreaData(text, AreaData::kDefaultAreaId);
    else
        record = AreaDataJson::ReadRecord(*parsed, AreaData::kDefaultAreaId);
    return true;
}

bool AreaDataManager::SetSaveData(const std::string& data) {
    if (data.empty()) {
        ApplyDefaultData();
        return true;
    }
    if (!ReadRecordText(data, data_)) {
        // The loader logs and sets the file aside; the player starts as a new one would.
        ApplyDefaultData();
        return false;
    }
    Data();
    return true;
}

bool AreaDataManager::SetCloudSyncData(const std::string& cloudSyncData) {
    if (cloudSyncData.empty()) {
        ApplyDefaultData();
        return true;
    }
    // A damaged cloud copy must not cost the progress held here; the caller logs it.
    if (!ReadRecordText(cloudSyncData, data_)) return false;
    Data();
    return true;
}

void AreaDataManager::SetLegacySyncData(const std::string& legacySyncData) {
    if (legacySyncData.empty()) {
        ApplyDefaultData();
        return;
    }
    data_ = AreaManagerDataMigrator::DeserializeLegacyAreaData(legacySyncData, AreaData::kDefaultAreaId);
    Data();
}

void AreaDataManager::ApplyDefaultData() {
    std::optional<AreaData> record;
    if (!defaultData.empty() && !ReadRecordText(defaultData, record))
        Engine::Log::Warning(
            "[AreaDataManager] The default area data cannot be read; a new player starts with no "
            "completed area.");
    data_ = record ? std::move(*record) : AreaData::CreateDefault(AreaData::kDefaultAreaId);
    // The default data can only contribute completed areas.
    data_->SetCurrentArea(AreaData::kDefaultAreaId);
    Data();
}

}  // namespace Orvyn::MetaGame
