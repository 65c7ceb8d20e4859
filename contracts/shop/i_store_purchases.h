#pragma once

#include <functional>
#include <string>
#include <utility>

#include "contracts/shop/store_purchase.h"
#include "engine/core/signal.h"

namespace Orvyn::CoreGame {

// The one entry point of the purchases paid through the store (purchases/iap/'s game purchase
// handler), as every seller reaches it: the shop's packs, the offers, the passes, remove-ads.
// onPurchased tells the listeners of each purchase when it is asked of the store (the attempt's
// analytics) and what it came to, once: the purchase analytics, the lifetime count and the
// purchase reports hear a grant before the grant runs, a failure after the seller heard it. The seller's own continuation runs at most once, after the store
// answered (never while the player is offline, never once its seller is gone); a seller
// grants there, and every product's grant is registered (RegisterGrant) for the orders no tap
// waits for.
class IStorePurchases {
public:
    using Continuation = std::function<void(const StorePurchase& purchase)>;

    Engine::OwnedSignal<IStorePurchases, const StorePurchase&> onPurchased;

    virtual ~IStorePurchases() = default;
    virtual void Buy(const StoreOrder& order, Continuation then) = 0;
    // The continuation of a seller that only tells a grant from anything else.
    static Continuation Either(std::function<void()> granted, std::function<void()> otherwise) {
        return [granted = std::move(granted), otherwise = std::move(otherwise)](const StorePurchase& purchase) {
            const std::function<void()>& answer = purchase.Granted() ? granted : otherwise;
            if (answer) answer();
        };
    }
    // A grant of the product, for a paid order that no purchase request waits for (one the store
    // hands over again at a start); it lasts while the owner lives, and a view's stands over the
    // product's other grants while the view is shown.
    virtual void RegisterGrant(const std::string& productId, const Engine::Object* owner, std::function<void()> grant) {
        (void)productId;
        (void)owner;
        (void)grant;
    }

protected:
    void RaisePurchased(const StorePurchase& purchase) { onPurchased.Invoke(purchase); }
};

}  // namespace Orvyn::CoreGame
