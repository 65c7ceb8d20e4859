/*
 * Loads the day record on first use and keeps it in memory, so that later reads and writes work on
 * one copy. The first access reads the game storage and falls back to the legacy preference when
 * that gives no record. Save writes whatever is held, an empty record included.
 */
#include "features/daily_tasks/daily_task_data_manager.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Feature::DailyTask {

// Text that does not parse is logged and gives nullopt, so callers treat it the same way as a
// saved null.
std::optional<DailyTaskSystemPlayerData> DailyTaskDataManager::Deserialize(const std::string& text) {
    try {
        const Engine::JsonDetail::Json json = Engine::JsonDetail::Json::parse(text);
        // The null a pass end leaves is no record.
        if (json.is_null()) return std::nullopt;
        DailyTaskSystemPlayerData record;
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(json, record, context);
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Failed to deserialize DailyTask data: ") + failure.what());
        return std::nullopt;
    }
}

void DailyTaskDataManager::EnsureDataLoaded() {
    if (loaded_) return;
    // Set before reading, so a load that fails is not repeated at the next access; ResetState is
    // what allows another one.
    loaded_ = true;
    const std::string text = Persistence::GameDataStorage::LoadData(kDataId).value_or("");
    if (!text.empty()) data_ = Deserialize(text);
    if (data_ || !Engine::PlayerPrefs::HasKey(kLegacyPrefsKey)) return;
    const std::string legacy = Engine::PlayerPrefs::GetString(kLegacyPrefsKey);
    if (legacy.empty()) return;
    data_ = Deserialize(legacy);
    // The key goes only once its record is on the disk; while saves are deferred it is read
    // again at the next start.
    if (data_ && Save()) {
        Engine::PlayerPrefs::DeleteKey(kLegacyPrefsKey);
        Engine::PlayerPrefs::Save();
    }
}

const std::optional<DailyTaskSystemPlayerData>& DailyTaskDataManager::GetData() {
    EnsureDataLoaded();
    return data_;
}

std::optional<DailyTaskSystemPlayerData>& DailyTaskDataManager::MutableData() {
    EnsureDataLoaded();
    return data_;
}

bool DailyTaskDataManager::SetData(const std::optional<DailyTaskSystemPlayerData>& data) {
    // Loading first turns the flag on. Otherwise the next GetData would load from storage and, if
    // this save had not gone through, put the old record over the new one.
    EnsureDataLoaded();
    data_ = data;
    return Save();
}

bool DailyTaskDataManager::Save() { return Persistence::GameDataStorage::SaveData(kDataId, ToText(data_)); }

std::string DailyTaskDataManager::ToText(const std::optional<DailyTaskSystemPlayerData>& data) {
    return Engine::FullJson::ToJson(data);
}

// Clears memory alone; what is stored stays and is read again at the next access.
void DailyTaskDataManager::ResetState() {
    loaded_ = false;
    data_.reset();
}

}  // namespace Orvyn::Feature::DailyTask
