#pragma once

#include <string>

#include "purchases/iap/purchase_receipt.h"

namespace Orvyn::Plugins_InAppPurchase {

// The store purchase events of the analytics the store road sends itself (the analytics' IAP
// handler answers it; found in the scene library, nothing is sent without one). What a
// purchase came to the handler hears from the store purchases' onPurchased.
class IIAPAnalyticsHandler {
public:
    virtual ~IIAPAnalyticsHandler() = default;
    virtual void IAP_Attempt(const std::string& productId, const std::string& location) = 0;
    // The business event with the receipt, which it never logs.
    virtual void IAPBusinessEvent(const PurchaseReceipt& receipt) = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
