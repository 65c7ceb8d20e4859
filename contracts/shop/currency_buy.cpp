/*
 * Sends a seller's purchase down one of two roads and moves the paid answer along with it, so
 * whichever road is taken holds the only copy passed on.
 */
#include "contracts/shop/currency_buy.h"

#include <utility>

#include "engine/core/log.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

void Buy(const KestrunFramework::CustomBehaviour& seller, const PurchaseEvent& purchase,
         ICurrencyPurchases::Answer paid) {
    if (auto* purchases = seller.FindOne<ICurrencyPurchases>()) {
        purchases->Buy(purchase, std::move(paid));
        return;
    }
    // Only the price goes on from here; place, item id and rewards are dropped, so granting is
    // left to the seller's own answer.
    PayFromRewardStore(seller, purchase.price, std::move(paid));
}

void PayFromRewardStore(const KestrunFramework::CustomBehaviour& from, const Foundation::RewardData& price,
                        ICurrencyPurchases::Answer paid) {
    auto* store = from.FindOne<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Warning("CurrencyPurchases: no reward store; the purchase of " + price.rewardId.stringId +
                             " is refused");
        // The refusal is answered before this call returns; calling an empty std::function would
        // throw, hence the test.
        if (paid) paid(false);
        return;
    }
    store->SubtractRewardValue(price.rewardId.stringId, price.quantity, true, std::move(paid));
}

}  // namespace Orvyn::CoreGame
