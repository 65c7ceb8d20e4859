#pragma once

#include "contracts/shop/i_currency_purchases.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The buy of a seller: through the scene's currency purchases, or, in a scene without them,
// through the reward store alone (nobody to tell).
void Buy(const KestrunFramework::CustomBehaviour& seller, const PurchaseEvent& purchase,
         ICurrencyPurchases::Answer paid);

// Takes the price from the purse of the scene's reward store; refused, with a log line, when
// the scene has none.
void PayFromRewardStore(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& price,
                        ICurrencyPurchases::Answer paid);

}  // namespace Orvyn::CoreGame
