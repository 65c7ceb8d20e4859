/*
 * Charges in-game currency for a seller: PaymentFor builds the payment a price button runs, and
 * CurrencyPurchases takes the price and announces the sale.
 */
#include "economy/shop/currency_purchases.h"

#include <memory>

#include "engine/core/bind_to.h"

namespace Orvyn::CoreGame::Economy {

void CurrencyPurchases::Buy(const PurchaseEvent& purchase, Answer paid) {
    auto bought = std::make_shared<PurchaseEvent>(purchase);
    PayFromRewardStore(*this, purchase.price, Engine::BindTo(this, [this, bought, paid = std::move(paid)](bool ok) {
        // The seller is answered first, so listeners hear of the sale after its delivery; a failed
        // payment announces nothing.
        if (paid) paid(ok);
        if (ok) RaiseBought(*bought);
    }));
}

CommonPurchaseSystem::CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller,
                                                                      PurchaseEvent purchase) {
    const Engine::Ref<KestrunFramework::CustomBehaviour> from(&seller);
    return [from, purchase = std::move(purchase)](const Foundation::RewardData& cost, std::function<void(bool)> paid) {
        const KestrunFramework::CustomBehaviour* host = from.get();
        // The seller may be gone by the time the button pays; nothing is charged then.
        if (!host) {
            if (paid) paid(false);
            return;
        }
        PurchaseEvent priced = purchase;
        priced.price = cost;
        Buy(*host, priced, std::move(paid));
    };
}

}  // namespace Orvyn::CoreGame::Economy
