#pragma once

#include <string>


namespace Orvyn::Plugins_InAppPurchase {

// What the analytics' business event of a purchase carries: the product and what the player
// paid. The receipt and its ids go to the services that verify a purchase, never here.
struct PurchasePrice {
    std::string productId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

// The store purchase events of the analytics the store road sends itself (the analytics' IAP
// handler answers it; found in the scene library, nothing is sent without one). The attempt and
// what a purchase came to the handler hears from the store purchases' onPurchased.
class IIAPAnalyticsHandler {
public:
    virtual ~IIAPAnalyticsHandler() = default;
    virtual void IAP_Attempt(const std::string& productId, const std::string& location) = 0;
    virtual void IAPBusinessEvent(const PurchasePrice& purchase) = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
