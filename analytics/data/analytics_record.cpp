#include "analytics/data/analytics_record.h"

#include "analytics/data/analytics_record_part.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"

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

void AnalyticsRecord::SaveData() { CoreGameAnalyticsDataManager::SaveData(coreGameAnalyticsData); }

}  // namespace Orvyn::Analytics
