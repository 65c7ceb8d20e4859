#pragma once

#include <functional>

#include "contracts/shop/purchase_event.h"
#include "engine/core/signal.h"

namespace Orvyn::CoreGame {

// The one entry point of the purchases paid with an in-game currency (economy/shop's
// CurrencyPurchases), as every seller reaches it, the board's chain popup among them: the price
// is taken through the reward store, the seller delivers in `paid(true)` (its stock and grant,
// each saved by its owner), and then onBought tells the listeners what was bought.
class ICurrencyPurchases {
public:
    using Answer = std::function<void(bool paid)>;

    // Raised once per paid purchase, after the seller delivered.
    Engine::OwnedSignal<ICurrencyPurchases, const PurchaseEvent&> onBought;

    virtual ~ICurrencyPurchases() = default;
    virtual void Buy(const PurchaseEvent& purchase, Answer paid) = 0;

protected:
    void RaiseBought(const PurchaseEvent& bought) { onBought.Invoke(bought); }
};

}  // namespace Orvyn::CoreGame
