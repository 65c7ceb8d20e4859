#include "analytics/data/nsec_snapshot_record.h"

#include "analytics/data/core_game_analytics_data_manager.h"

namespace Orvyn::Analytics {

void SaveHeldCoreGameAnalyticsData(CoreGameAnalyticsData& data) { CoreGameAnalyticsDataManager::SaveData(data); }

}  // namespace Orvyn::Analytics
