#pragma once

#include "contracts/shop/i_store_purchases.h"

namespace TestStore {

// The answer a stand-in store gives an order at once: granted, or failed as a declined payment.
inline void Answer(const Orvyn::CoreGame::IStorePurchases::Continuation& then, const Orvyn::CoreGame::StoreOrder& order,
                   bool granted) {
    using Orvyn::CoreGame::StorePurchaseOutcome;
    if (then)
        then({.productId = order.productId,
              .place = order.place,
              .location = "default",
              .outcome = granted ? StorePurchaseOutcome::Granted : StorePurchaseOutcome::Failed,
              .reason = granted ? "" : "PaymentDeclined"});
}

}  // namespace TestStore
