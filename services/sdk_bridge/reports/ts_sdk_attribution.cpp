/*
 * Passes attribution event tokens to the SDK's native class through a guarded call, so a standard
 * exception becomes a log line instead of reaching the caller.
 */
#include "services/sdk_bridge/reports/ts_sdk_attribution.h"

#include "platform/sdk/sdk_class_names.h"

namespace Orvyn::TessaraSdk {

TsSdkAttributionAndroid& TsSdkAttributionAndroid::Instance() {
    static TsSdkAttributionAndroid instance;
    return instance;
}

// The native object is not asked for here but on the first event, then kept for later ones.
TsSdkAttributionAndroid::TsSdkAttributionAndroid() : native_(Platform::Sdk::SdkClasses::kAttributionBridge) {}

void TsSdkAttributionAndroid::TriggerCustomEvent(const std::string& eventName) {
    GuardedNativeCall("TessaraSDK: Kivra: TsSdkAttributionAndroid: TriggerCustomEvent: Android Exception: ",
                      "TessaraSDK: Kivra: TsSdkAttributionAndroid: TriggerCustomEvent: Exception: ",
                      [&] { native_.Call("triggerCustomEvent", {eventName}); });
}

TsSdkAttribution& TsSdkAttribution::Instance() {
    static TsSdkAttribution instance;
    return instance;
}

}  // namespace Orvyn::TessaraSdk
