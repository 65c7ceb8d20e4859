#pragma once

#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// The SDK's attribution class.
class TsSdkAttributionAndroid {
public:
    static TsSdkAttributionAndroid& Instance();  // Static: native calls, no component.
    void TriggerCustomEvent(const std::string& eventName);

private:
    TsSdkAttributionAndroid();
    NativeSingleton native_;
};

// Attribution custom events: a 6-character event token the SDK forwards to the attribution
// service.
class TsSdkAttribution {
public:
    static TsSdkAttribution& Instance();  // Static: the SDK reports are plain code.
    void TriggerCustomEvent(const std::string& eventName) { TsSdkAttributionAndroid::Instance().TriggerCustomEvent(eventName); }
};

}  // namespace Orvyn::TessaraSdk
