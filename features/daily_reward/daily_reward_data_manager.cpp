/*
 * Loads the calendar record on first use, keeps it in memory and writes it back as JSON on each
 * SetData. GetData and SetData both pass through EnsureDataLoaded, which tries the stored record
 * first and the legacy preference after it. ResetState forgets the copy in memory, so the next
 * access reads storage again.
 */
#include "features/daily_reward/daily_reward_data_manager.h"

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Feature::DailyReward {

std::optional<DailyRewardPlayerData> DailyRewardDataManager::DeserializeData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return std::nullopt;
    try {
        const Engine::JsonDetail::Json json = Engine::JsonDetail::Json::parse(data);
        // A stored JSON null counts as no record, the same as blank text.
        if (json.is_null()) return std::nullopt;
        DailyRewardPlayerData record;
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(json, record, context);
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Failed to deserialize DailyReward data: ") + failure.what());
        return std::nullopt;
    }
}

std::string DailyRewardDataManager::SerializeData(const DailyRewardPlayerData& data) {
    return Engine::FullJson::ToJson(data);
}

void DailyRewardDataManager::EnsureDataLoaded() {
    if (_isLoaded) return;
    // Set before the read, so a missing or unreadable record is not tried again on every access.
    _isLoaded = true;
    _data = DeserializeData(Persistence::GameDataStorage::LoadData(kDataId).value_or(""));
    if (_data || !Engine::PlayerPrefs::HasKey(kLegacyPrefsKey)) return;
    _data = DeserializeData(Engine::PlayerPrefs::GetString(kLegacyPrefsKey));
    // The key goes only once its record is on the disk; while saves are deferred it is read
    // again at the next start.
    if (_data && SaveData(*_data)) {
        Engine::PlayerPrefs::DeleteKey(kLegacyPrefsKey);
        Engine::PlayerPrefs::Save();
    }
}

const std::optional<DailyRewardPlayerData>& DailyRewardDataManager::GetData() {
    EnsureDataLoaded();
    return _data;
}

bool DailyRewardDataManager::SetData(const DailyRewardPlayerData& data) {
    // Loading first keeps a later GetData from reading storage over the new record. The memory
    // copy changes even if the save then fails.
    EnsureDataLoaded();
    _data = data;
    return SaveData(data);
}

bool DailyRewardDataManager::SaveData(const DailyRewardPlayerData& data) {
    return Persistence::GameDataStorage::SaveData(kDataId, SerializeData(data));
}

void DailyRewardDataManager::ResetState() {
    _isLoaded = false;
    _data.reset();
}

}  // namespace Orvyn::Feature::DailyReward
