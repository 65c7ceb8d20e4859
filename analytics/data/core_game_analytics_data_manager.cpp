#include "analytics/data/core_game_analytics_data_manager.h"

#include "analytics/data/core_game_analytics_data_migrator.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Analytics {

namespace {

void LogDeserializeFailure(std::string_view reason) {
    Engine::Log::Error(Engine::Culture::Format("Failed to deserialize CoreGameAnalyticsData: {0}", reason));
}

}  // namespace

CoreGameAnalyticsData CoreGameAnalyticsDataManager::LoadData(std::int32_t currentGems) {
    if (std::optional<CoreGameAnalyticsData> stored =
            DeserializeData(Persistence::GameDataStorage::LoadData(DataFolderName, DataId))) {
        stored->EnsureData();
        return *std::move(stored);
    }
    CoreGameAnalyticsData imported;
    if (CoreGameAnalyticsDataMigrator::TryMigrateLegacyData(currentGems, imported)) {
        // The legacy entries go only once the record that replaces them is on disk; a parked
        // or failed save imports them again at the next start.
        if (SaveData(imported)) CoreGameAnalyticsDataMigrator::DeleteLegacyData();
        return imported;
    }
    CoreGameAnalyticsData fresh =
        CoreGameAnalyticsData::CreateDefault(currentGems, Foundation::CustomeTimer::GetCurrentTime());
    SaveData(fresh);
    return fresh;
}

bool CoreGameAnalyticsDataManager::SaveData(CoreGameAnalyticsData& data) {
    data.EnsureData();
    return Persistence::GameDataStorage::SaveData(DataFolderName, DataId, SerializeData(data));
}

std::optional<CoreGameAnalyticsData> CoreGameAnalyticsDataManager::DeserializeData(
    const std::optional<std::string>& text) {
    if (!text || Engine::JsonDetail::IsBlank(*text)) return std::nullopt;
    std::string parseError;
    const std::optional<Engine::JsonDetail::Json> document = Engine::JsonDetail::TryParse(*text, false, parseError);
    if (!document) {
        LogDeserializeFailure(parseError);
        return std::nullopt;
    }
    if (document->is_null()) return std::nullopt;
    CoreGameAnalyticsData data;
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(*document, data, context);
    } catch (const Engine::FullJsonDetail::ReadFailure& failure) {
        LogDeserializeFailure(failure.what());
        return std::nullopt;
    }
    return data;
}

std::string CoreGameAnalyticsDataManager::SerializeData(const CoreGameAnalyticsData& data) {
    return Engine::FullJson::ToJson(data);
}

}  // namespace Orvyn::Analytics
