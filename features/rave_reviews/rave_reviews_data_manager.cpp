#include "features/rave_reviews/rave_reviews_data_manager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Feature::RaveReviews {

std::optional<RaveReviewsSavedData> RaveReviewsDataManager::Deserialize(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Engine::JsonDetail::Json json = Engine::JsonDetail::Json::parse(text);
        if (json.is_null()) return std::nullopt;
        if (!json.is_object()) throw std::runtime_error("the record is no JSON object");
        RaveReviewsSavedData record;
        // One value that does not read costs only itself.
        for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(json, record))
            Engine::Log::Warning("[RaveReviewsDataManager] " + bad.field + " does not read (" + bad.reason +
                                 "); it starts from its default");
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("Failed to deserialize RaveReviews data: ") + failure.what());
        return std::nullopt;
    }
}

void RaveReviewsDataManager::EnsureDataLoaded() {
    if (loaded_) return;
    loaded_ = true;
    const std::string text = Persistence::GameDataStorage::LoadData(kDataId).value_or("");
    if (!text.empty()) {
        data_ = Deserialize(text);
        // Kept as evidence: the fresh record the next save writes must not replace it.
        if (!data_) Persistence::GameDataStorage::SetAsideDamagedFile(kDataId);
    }
    if (data_ || !Engine::PlayerPrefs::HasKey(kLegacyPrefsKey)) return;
    data_ = Deserialize(Engine::PlayerPrefs::GetString(kLegacyPrefsKey));
    // The key goes only once its record is written; while saves are held back (first-time
    // tutorial) the import runs again at the next start.
    if (data_ && Save()) {
        Engine::PlayerPrefs::DeleteKey(kLegacyPrefsKey);
        Engine::PlayerPrefs::Save();
    }
}

const std::optional<RaveReviewsSavedData>& RaveReviewsDataManager::GetData() {
    EnsureDataLoaded();
    return data_;
}

bool RaveReviewsDataManager::SetData(const RaveReviewsSavedData& data) {
    EnsureDataLoaded();
    data_ = data;
    return Save();
}

bool RaveReviewsDataManager::Save() { return data_ && Persistence::GameDataStorage::SaveData(kDataId, ToText(*data_)); }

std::string RaveReviewsDataManager::ToText(const RaveReviewsSavedData& data) { return Engine::FullJson::ToJson(data); }

void RaveReviewsDataManager::ResetState() {
    loaded_ = false;
    data_.reset();
}

}  // namespace Orvyn::Feature::RaveReviews
