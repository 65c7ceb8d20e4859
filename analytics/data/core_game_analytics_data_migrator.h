#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/currency_data.h"
#include "engine/json/json_record.h"

namespace Orvyn::Analytics {

// The one-time import of the preference entries that older versions kept the analytics
// counters in.
class CoreGameAnalyticsDataMigrator {
public:
    CoreGameAnalyticsDataMigrator() = delete;

    static constexpr const char* DayAnalyticsDataKey = "DayAnalyticsDataKey";
    static constexpr const char* SessionAnalyticsDataKey = "SessionAnalyticsDataKey";
    static constexpr const char* LevelAnalyticsDataKey = "LevelAnalyticsDataKey";
    static constexpr const char* ResourceEventAnalyticsDataKey = "ResourceEventAnalyticsDataKey";
    static constexpr const char* LevelWiseImpressionDataKey = "LevelWiseImpresionDataAnayticDataKey";
    static constexpr const char* LevelWiseBubbleItemDataKey = "LevelWiseBubbleItemDataAnalyticDataKey";
    static constexpr const char* TessaraSDKPlayerDataKey = "TessaraSDKPlayerData";
    // In import (and deletion) order.
    static constexpr std::array<const char*, 7> LegacyKeys = {
        DayAnalyticsDataKey,        SessionAnalyticsDataKey,    LevelAnalyticsDataKey,  ResourceEventAnalyticsDataKey,
        LevelWiseImpressionDataKey, LevelWiseBubbleItemDataKey, TessaraSDKPlayerDataKey};

    // The legacy shape of the per-level advert count.
    struct LegacyRewardedAdCountData {
        std::int32_t levelWiseRewardedAdCount = 0;
    };

    // A default record with every legacy entry found replacing its part; true when at least
    // one entry was imported.
    static bool TryMigrateLegacyData(std::int32_t currentGems, CoreGameAnalyticsData& data);
    // Deletes the seven keys and flushes the preferences.
    static void DeleteLegacyData();
    // False for a missing or empty entry and, logged, for one that does not read.
    template <class T>
    static bool TryLoadLegacyData(std::string_view key, T& value);
    static CurrencyQuantities ConvertCurrencyContainer(const std::optional<CurrencyDataContainer>& container);

private:
    static std::optional<std::string> ReadLegacyText(std::string_view key);
    static void LogLegacyFailure(std::string_view key, const std::string& reason);
};
MZ_JSON_RECORD(CoreGameAnalyticsDataMigrator::LegacyRewardedAdCountData, levelWiseRewardedAdCount)

}  // namespace Orvyn::Analytics
