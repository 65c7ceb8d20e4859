/*
 * Reports a confirmed store purchase: the price texts are parsed to numbers, the dollar value is
 * handed to the trackers, then the whole purchase goes to the SDK's native class. IapNative is the
 * entry point; IapNativeAndroid holds the native singleton and makes the guarded call, so a
 * standard exception there ends as a log line and does not reach the caller.
 */
#include "services/sdk_bridge/reports/iap_native.h"

#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/track/tracking_bridge.h"

namespace Orvyn::TessaraSdk {

IapNativeAndroid& IapNativeAndroid::Instance() {
    static IapNativeAndroid instance;
    return instance;
}

// Only the class name is given here; the native object is fetched on the first call.
IapNativeAndroid::IapNativeAndroid() : native_(Platform::Sdk::SdkClasses::kIapBridge) {}

void IapNativeAndroid::SubmitIapForVerification(double dollarValue, const std::string& currency,
                                                const std::string& productId, const std::string& storeIdentifier,
                                                const std::string& orderId, double localPrice,
                                                const std::string& localCurrencyCode) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling submitIapForVerification: ",
                      "TessaraSDK: Kivra: Exception while calling SubmitIapForVerification: ", [&] {
                          native_.Call("submitIapForVerification", {dollarValue, currency, productId, storeIdentifier,
                                                                    orderId, localPrice, localCurrencyCode});
                      });
}

IapNative& IapNative::Instance() {
    static IapNative instance;
    return instance;
}

void IapNative::SendPurchaseInfoVerified(const std::string& dollarValue, const std::string& currency,
                                         const std::string& productId, const std::string& storeIdentifier,
                                         const std::string& orderId, const std::string& localPrice,
                                         const std::string& localCurrencyCode) {
    // Both prices are parsed before anything is sent: "$4.99" becomes 4.99, and a text that is no
    // number goes on as 0 with the purchase still submitted.
    const double dollars = StringParseToDataType::ParseGameSuppliedCurrencyToDouble(dollarValue, "dollarValue");
    const double local = StringParseToDataType::ParseGameSuppliedCurrencyToDouble(localPrice, "localPrice");
    auto& tracking = Track::TrackingBridge::Instance();
    // The three keys carry the same dollar amount; the local price is not tracked here and goes
    // only to the SDK.
    tracking.SetExtraParameter("tp_event_iap_rev_earned", dollars);
    tracking.SetExtraParameter("ts_event_iap_rev_earned", dollars);
    tracking.SetExtraParameter("tsNSec_event_iap_rev_earned", dollars);
    IapNativeAndroid::Instance().SubmitIapForVerification(dollars, currency, productId, storeIdentifier, orderId, local,
                                                          localCurrencyCode);
}

}  // namespace Orvyn::TessaraSdk
