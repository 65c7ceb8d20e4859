#pragma once

#include <optional>
#include <string>

#include "analytics/events/analytics_remote_config.h"
#include "engine/json/json_record.h"
#include "foundation/analytics/attribution_adapter.h"

namespace Orvyn::Analytics {

// Hands the attribution adapter its server-to-server switch and address.
class AttributionRemoteConfig : public AnalyticsRemoteConfig {
public:
    AttributionRemoteConfig() {
        remoteConfingID = "AttributionRemoteConfig";
        defaultConfigString = R"({"iss2sOn":false,"s2sURL":""})";
    }

    std::optional<Foundation::AttributionRemoteConfigData> attributionRemoteConfigData;

    void Init(const std::string& configString) override;
    // Editor tools: the record into the default text, and back.
    void GenerateJSON();
    void LoadFromJSON();
};

struct AnalyticsServiceRemoteConfigData {
    bool isEnable = false;
};
MZ_JSON_RECORD(AnalyticsServiceRemoteConfigData, isEnable)

// Passes the analytics service's remote-configuration switch on to the remote-configuration
// manager.
class AnalyticsServiceRemoteConfig : public AnalyticsRemoteConfig {
public:
    AnalyticsServiceRemoteConfig() {
        remoteConfingID = "AnalyticsServiceRemoteConfig";
        defaultConfigString = R"({"isEnable":false})";
    }

    std::optional<AnalyticsServiceRemoteConfigData> analyticsServiceRemoteConfigData;

    void Init(const std::string& configString) override;
    void GenerateJSON();
};

}  // namespace Orvyn::Analytics
