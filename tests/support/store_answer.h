#pragma once

#include "contracts/shop/i_store_purchases.h"

namespace TestStore {

// The answer a stand-in store gives an order at once: granted, or failed as a declined payment.
inline void Answer(const Orvyn::CoreGame::IStorePurchases::Continuation& then, const Orvyn::CoreGame::StoreOrder& order,
                   bool granted) {
    using Orvyn::CoreGame::StorePurchaseOutcome;
    if (then)
        then({order.productId, order.place, "default",
              granted ? StorePurchaseOutcome::Granted : StorePurchaseOutcome::Failed, granted ? "" : "PaymentDeclined",
              false});
}

}  // namespace TestStore
