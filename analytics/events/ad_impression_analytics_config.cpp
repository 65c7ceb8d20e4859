/*
 * Holds the impression batch size per advert format, parsed from the remote JSON text and looked
 * up by format name.
 */
#include "analytics/events/ad_impression_analytics_config.h"

namespace Orvyn::Analytics {

void AdImpressionAnalyticsConfig::Init(const std::string& configString) {
    // A text that can't be parsed leaves the earlier rows in place, while "[]" clears them.
    if (auto rows = Parse<std::vector<AdImpressionAnalyticsConfigData>>(configString))
        _adImpressionAnalyticsConfigData = std::move(*rows);
}

std::int32_t AdImpressionAnalyticsConfig::GetAdCount(const std::string& adType) const {
    for (const auto& row : _adImpressionAnalyticsConfigData)
        if (row.adType == adType) return row.adCount;
    return 0;
}

std::string AdImpressionAnalyticsConfig::GetData() const {
    return Foundation::JsonSerializationService::Service().Serialize(_adImpressionAnalyticsConfigData);
}

}  // namespace Orvyn::Analytics
