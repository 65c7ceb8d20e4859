#pragma once

#include "contracts/shop/currency_buy.h"
#include "contracts/shop/i_currency_purchases.h"
#include "contracts/shop/purchase_event.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/currency_based_purchase_button.h"

namespace Orvyn::CoreGame::Economy {

using CoreGame::Buy;
using CoreGame::PurchaseEvent;

// Every purchase of the shop, the deals, the packages, the energy popup, the chain popup's
// flash-sale offer and the storage's slots paid with an in-game currency: the price is taken
// through the reward store (which opens its shortage offer itself when the purse is short), the
// seller delivers in `paid(true)` (its stock and grant, each saved by its owner), and onBought
// tells the listeners what was bought (the purchase analytics among them). Store purchases do
// not come here: the store of this build refuses them.
class CurrencyPurchases : public KestrunFramework::CustomBehaviour, public ICurrencyPurchases {
public:
    void Buy(const PurchaseEvent& purchase, Answer paid) override;
};

// The payment of a seller's currency button: Buy with this purchase at the button's cost.
CommonPurchaseSystem::CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller,
                                                                      PurchaseEvent purchase);

}  // namespace Orvyn::CoreGame::Economy
