#pragma once

#include <string>

namespace Orvyn::Plugins_InAppPurchase {

// Keeps the paid orders the game still owes a grant for (the game purchase handler), so that
// a kill between the store's confirmation and the grant loses nothing. The store purchase
// service tells it each step of an order; none of the ids it is given reach a log line.
class IIAPOrderKeeper {
public:
    virtual ~IIAPOrderKeeper() = default;
    // A pending order, before the service confirms it: kept as owed, on the disk.
    virtual void OnOrderPending(const std::string& transactionId, const std::string& productId) = 0;
    // The store confirmed the order. `granted` tells whether the purchase request waiting for
    // it ran its grant (the record then goes); otherwise the keeper grants the order through
    // the grants the sellers registered, or keeps it owed until one is registered.
    virtual void OnOrderConfirmed(const std::string& transactionId, const std::string& productId, bool granted) = 0;
    // The order was granted already (its store confirmation is only heard again).
    virtual bool IsGranted(const std::string& transactionId) const = 0;
};

}  // namespace Orvyn::Plugins_InAppPurchase
