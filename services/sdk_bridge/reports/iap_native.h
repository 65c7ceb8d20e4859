#pragma once

#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// The SDK's purchase class.
class IapNativeAndroid {
public:
    static IapNativeAndroid& Instance();  // Static: native calls, no component.
    void SubmitIapForVerification(double dollarValue, const std::string& currency, const std::string& productId,
                                  const std::string& storeIdentifier, const std::string& orderId, double localPrice,
                                  const std::string& localCurrencyCode);

private:
    IapNativeAndroid();
    NativeSingleton native_;
};

// Confirmed store purchases for the SDK's verification and revenue tracking: the dollar value
// goes to the trackers first, then the purchase to the SDK. Prices are the store's texts
// ("$4.99", "4,99 €"); one that does not read as a number counts 0.
class IapNative {
public:
    static IapNative& Instance();  // Static: the SDK reports and adapter are plain code.
    void SendPurchaseInfoVerified(const std::string& dollarValue, const std::string& currency,
                                  const std::string& productId, const std::string& storeIdentifier,
                                  const std::string& orderId, const std::string& localPrice,
                                  const std::string& localCurrencyCode);
};

}  // namespace Orvyn::TessaraSdk
