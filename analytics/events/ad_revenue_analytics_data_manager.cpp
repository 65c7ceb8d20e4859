/*
 * Keeps one process-wide list of advert revenue sums and mirrors it to a storage file as JSON. The
 * first access loads the file, or else the old preferences entry; callers then change the list in
 * place and save it themselves.
 */
#include "analytics/events/ad_revenue_analytics_data_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Analytics {

namespace {

using List = std::vector<AdRevenueAnalyticsPlayerData>;

struct State {
    bool isLoaded = false;
    List data;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

List& AdRevenueAnalyticsDataManager::GetData() {
    EnsureDataLoaded();
    return TheState().data;
}

bool AdRevenueAnalyticsDataManager::SetData(const std::optional<List>& data) {
    // Loading first marks the state as loaded, so a later GetData can't replace the new list with
    // the stored one.
    EnsureDataLoaded();
    TheState().data = data ? *data : List{};
    return SaveData();
}

// Writes the list as held and doesn't load it, so GetData or SetData must have run before.
bool AdRevenueAnalyticsDataManager::SaveData() {
    return Persistence::GameDataStorage::SaveData(DataId,
                                                  Foundation::JsonSerializationService::Service().Serialize(TheState().data));
}

void AdRevenueAnalyticsDataManager::ResetState() { TheState() = State{}; }

std::optional<List> AdRevenueAnalyticsDataManager::DeserializeData(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto list = Foundation::JsonSerializationService::Service().Deserialize<List>(*text);
    if (!list) Engine::Log::Error("Failed to deserialize AdRevenueAnalytics data: the text is not a list of formats");
    return list;
}

void AdRevenueAnalyticsDataManager::EnsureDataLoaded() {
    State& state = TheState();
    if (state.isLoaded) return;
    // Set before reading, so loading is tried once; if neither source gives a list, it starts
    // empty.
    state.isLoaded = true;
    if (auto fromFile = DeserializeData(Persistence::GameDataStorage::LoadData(DataId))) {
        state.data = std::move(*fromFile);
        return;
    }
    if (Engine::PlayerPrefs::HasKey(LegacyPrefsKey)) {
        if (auto legacy = DeserializeData(Engine::PlayerPrefs::GetString(LegacyPrefsKey, ""))) {
            state.data = std::move(*legacy);
            if (SaveData()) {
                Engine::PlayerPrefs::DeleteKey(LegacyPrefsKey);
                Engine::PlayerPrefs::Save();
            }
        }
    }
}

}  // namespace Orvyn::Analytics
