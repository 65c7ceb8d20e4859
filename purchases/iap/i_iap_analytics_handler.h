#pragma once

#include <string>

#include "purchases/iap/purchase_receipt.h"

namespace Orvyn::Plugins_InAppPurchase {

// The store purchase events of the analytics (the analytics' IAP handler answers it; found in
// the scene library, nothing is sent without one).
class IIAPAnalyticsHandler {
public:
    virtual ~IIAPAnalyticsHandler() = default;
    virtual void IAP_Attempt(const std::string& productId, const std::string& location) = 0;
    virtual void IAP_Success(const std::string& productId, const std::string& location) = 0;
    virtual void IAP_Fail(const std::string& productId, const std::string& location) = 0;
    // The business event with the receipt, which it never logs.
    virtual void IAPBusinessEvent(const PurchaseReceipt& receipt) = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
