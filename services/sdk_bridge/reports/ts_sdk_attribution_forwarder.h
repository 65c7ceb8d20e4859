#pragma once

#include <string>
#include <string_view>

#include "foundation/analytics/i_ts_sdk_attribution.h"
#include "services/sdk_bridge/reports/ts_sdk_attribution.h"

namespace Orvyn::TessaraSdk {

// Hands the attribution adapter's tokens to the SDK's attribution class. It never logs the
// token: the native call's own failure lines name the method only.
class TsSdkAttributionForwarder final : public Foundation::ITsSdkAttribution {
public:
    void TriggerCustomEvent(std::string_view token) override {
        TsSdkAttribution::Instance().TriggerCustomEvent(std::string(token));
    }
};

}  // namespace Orvyn::TessaraSdk
