/*
 * Keeps the offers' progress in memory, loading it on first use from the game data storage or,
 * when that gives no record, from the legacy preference. GetData hands out a copy, so a change
 * takes effect only through SetData, which also writes the whole record back.
 */
#include "features/iap_offer/iap_offer_data_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Feature::IAPOffer {

std::optional<IAPOfferPlayerData> IAPOfferDataManager::Deserialize(const std::string& text) {
    try {
        const Engine::JsonDetail::Json json = Engine::JsonDetail::Json::parse(text);
        // A stored JSON null is not logged here, yet EnsureDataLoaded treats it like a failed
        // read.
        if (json.is_null()) return std::nullopt;
        IAPOfferPlayerData record;
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(json, record, context);
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Failed to deserialize IAPOffer data: ") + failure.what());
        return std::nullopt;
    }
}

void IAPOfferDataManager::EnsureDataLoaded() {
    if (loaded_) return;
    // Set before the work, so a failed load is not repeated on every access; ResetState allows
    // another try.
    loaded_ = true;
    const std::string text = Persistence::GameDataStorage::LoadData(kDataId).value_or("");
    if (!text.empty()) {
        data_ = Deserialize(text);
        // The unreadable file is kept as evidence rather than silently written over by the
        // fresh record.
        if (!data_) Persistence::GameDataStorage::SetAsideDamagedFile(kDataId);
    }
    if (data_ || !Engine::PlayerPrefs::HasKey(kLegacyPrefsKey)) return;
    const std::string legacy = Engine::PlayerPrefs::GetString(kLegacyPrefsKey);
    if (legacy.empty()) return;
    // The imported record serves this session even if the save below fails.
    data_ = Deserialize(legacy);
    // The key goes only once its record is written; while saves are held back (first-time
    // tutorial) the import runs again at the next start.
    if (data_ && SaveData(*data_)) {
        Engine::PlayerPrefs::DeleteKey(kLegacyPrefsKey);
        Engine::PlayerPrefs::Save();
    }
}

IAPOfferPlayerData IAPOfferDataManager::GetData() {
    EnsureDataLoaded();
    return data_.value_or(IAPOfferPlayerData{});
}

bool IAPOfferDataManager::HasData() {
    EnsureDataLoaded();
    return data_.has_value();
}

bool IAPOfferDataManager::SetData(const IAPOfferPlayerData& data) {
    // Without this, the next GetData would still load and could replace the new data with the
    // stored record. After a failed save, memory keeps the new data.
    EnsureDataLoaded();
    data_ = data;
    return SaveData(*data_);
}

bool IAPOfferDataManager::SaveData(const IAPOfferPlayerData& data) {
    return Persistence::GameDataStorage::SaveData(kDataId, ToText(data));
}

std::string IAPOfferDataManager::ToText(const IAPOfferPlayerData& data) { return Engine::FullJson::ToJson(data); }

void IAPOfferDataManager::ResetState() {
    // Storage stays untouched: the next access reads it again, and a change whose save failed is
    // lost.
    loaded_ = false;
    data_.reset();
}

}  // namespace Orvyn::Feature::IAPOffer
