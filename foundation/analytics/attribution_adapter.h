#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json_record.h"
#include "foundation/analytics/i_ts_sdk_attribution.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// The attribution service's remote configuration, set by its configuration component;
// nothing in the game reads it yet.
struct AttributionRemoteConfigData {
    bool iss2sOn = false;
    std::string s2sURL;
};
MZ_JSON_RECORD(AttributionRemoteConfigData, iss2sOn, s2sURL)

// Constants of the attribution plug-in layer.
struct AttributionPluginUtility {
    static constexpr bool IsRemoteConfigLive = true;
    static constexpr int CurrentBundleVersionCode = 1;
};

// Sends attribution events through the in-house SDK's attribution forwarder. The tokens are
// deployment settings: they are passed on and never written to a log.
class AttributionAdapter : public KestrunFramework::CustomBehaviour {
public:
    // Build settings. _appId and _iapTotalS2S are not read by the game's own code.
    std::string _appId;
    std::string _iapRevenue;  // the token sent on every completed purchase
    std::string _iapTotalS2S;
    AttributionRemoteConfigData remoteConfigData;

    void Init() {}
    // An empty token is not sent (a warning says so).
    void TrackEvent(std::string_view token);
    // Sends _iapRevenue.
    void TrackIapTotalEvent();
    void TrackAdRevenueEvent(double /*revenue*/, std::string_view /*networkName*/, std::string_view /*adUnitIdentifier*/,
                             std::string_view /*placement*/) {}
    void SetConfigData(const AttributionRemoteConfigData& data) { remoteConfigData = data; }

    // The SDK's forwarder; without one, events are dropped with a warning.
    void SetSdkAttribution(std::shared_ptr<ITsSdkAttribution> sdkAttribution) { sdkAttribution_ = std::move(sdkAttribution); }

private:
    void Send(std::string_view token, const char* what);

    std::shared_ptr<ITsSdkAttribution> sdkAttribution_;
};

}  // namespace Orvyn::Foundation
