#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/analytics_remote_config.h"
#include "engine/json/json_record.h"

namespace Orvyn::Analytics {

// How many impressions of one advert format make one revenue batch event.
struct AdImpressionAnalyticsConfigData {
    std::string adType;
    std::int32_t adCount = 0;
};
MZ_JSON_RECORD(AdImpressionAnalyticsConfigData, adType, adCount)

// The batch sizes per advert format; empty until the remote value arrives, so every
// impression sends its own batch event until then.
class AdImpressionAnalyticsConfig : public AnalyticsRemoteConfig {
public:
    AdImpressionAnalyticsConfig() {
        remoteConfingID = "AdImpressionAnalyticsConfig";
        defaultConfigString = "[]";
    }

    std::vector<AdImpressionAnalyticsConfigData> _adImpressionAnalyticsConfigData;

    void Init(const std::string& configString) override;
    // The batch size of the first row of the format, else 0.
    std::int32_t GetAdCount(const std::string& adType) const;
    std::string GetData() const;
    void SetData(const std::string& json) { Init(json); }
};

}  // namespace Orvyn::Analytics
