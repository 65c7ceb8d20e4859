#pragma once

#include <string>

namespace Orvyn::Plugins_InAppPurchase {

// The store's confirmation of one purchase, as the store purchase service hands it to the
// analytics. The receipt, the purchase token (the store's transaction id) and the order id are
// the player's secrets: they go to the services that verify a purchase, never to a log line.
class PurchaseReceipt {
public:
    PurchaseReceipt(std::string productId, std::string storeIdentifier, std::string orderIdValue,
                    std::string purchaseToken, double localizedPrice, std::string isoCurrencyCode, std::string receipt)
        : productId(std::move(productId)),
          storeIdentifier(std::move(storeIdentifier)),
          orderIdValue(std::move(orderIdValue)),
          purchaseToken(std::move(purchaseToken)),
          isoCurrencyCode(std::move(isoCurrencyCode)),
          localizedPrice(localizedPrice),
          receipt(std::move(receipt)) {}

    const std::string productId;
    // The purchase token read from the receipt's payload.
    const std::string storeIdentifier;
    // The order id read from the receipt's payload.
    const std::string orderIdValue;
    // The store's transaction id of the order.
    const std::string purchaseToken;
    const std::string isoCurrencyCode;
    const double localizedPrice;
    // The whole receipt text.
    const std::string receipt;
};

}  // namespace Orvyn::Plugins_InAppPurchase
