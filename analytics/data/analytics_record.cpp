#include "analytics/data/analytics_record.h"

#include "analytics/data/analytics_record_part.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Analytics {

void AnalyticsRecord::LoadData() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    coreGameAnalyticsData =
        CoreGameAnalyticsDataManager::LoadData(rewards ? rewards->GetRewardValue(AnalyticsRecordPart::kGem) : 0);
    for (const auto& part : FindAll<AnalyticsRecordPart>())
        if (part) part->OnRecordLoaded();
}

void AnalyticsRecord::Init() {
    for (const auto& part : FindAll<AnalyticsRecordPart>())
        if (part) part->Listen();
}

void AnalyticsRecord::SaveData() {
    // Many changes of a frame (a merge's tallies, its spawn, its counters) make one text.
    Persistence::GameDataStorage::MarkChanged(
        CoreGameAnalyticsDataManager::DataFolderName, CoreGameAnalyticsDataManager::DataId, this, [this] {
            coreGameAnalyticsData.EnsureData();
            return CoreGameAnalyticsDataManager::SerializeData(coreGameAnalyticsData);
        });
}

}  // namespace Orvyn::Analytics
