/*
 * Keeps the vault's record in memory, loading it from game storage on first use and writing it
 * back on each SetData. GetData and SetData both pass through EnsureDataLoaded, which also brings
 * over the record under the legacy preference key when storage has none that reads.
 */
#include "features/bonus_bank/bonus_bank_data_manager.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Feature::BonusBank {

// A JSON null and a text that fails to parse both come back as none; the exception ends here, so
// callers test the optional alone.
std::optional<BonusBankPlayerData> BonusBankDataManager::Deserialize(const std::string& text) {
    try {
        const Engine::JsonDetail::Json json = Engine::JsonDetail::Json::parse(text);
        if (json.is_null()) return std::nullopt;
        BonusBankPlayerData record;
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(json, record, context);
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Failed to deserialize BonusBank data: ") + failure.what());
        return std::nullopt;
    }
}

void BonusBankDataManager::EnsureDataLoaded() {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable record is not looked up again until
    // ResetState.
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

const std::optional<BonusBankPlayerData>& BonusBankDataManager::GetData() {
    EnsureDataLoaded();
    return data_;
}

bool BonusBankDataManager::SetData(const BonusBankPlayerData& data) {
    // Loads first so that loaded_ is set; otherwise the next GetData would read storage and
    // replace the new record.
    EnsureDataLoaded();
    data_ = data;
    return Save();
}

bool BonusBankDataManager::Save() { return data_ && Persistence::GameDataStorage::SaveData(kDataId, ToText(*data_)); }

std::string BonusBankDataManager::ToText(const BonusBankPlayerData& data) { return Engine::FullJson::ToJson(data); }

// Forgets the copy in memory alone; the next access reads storage again.
void BonusBankDataManager::ResetState() {
    loaded_ = false;
    data_.reset();
}

}  // namespace Orvyn::Feature::BonusBank
