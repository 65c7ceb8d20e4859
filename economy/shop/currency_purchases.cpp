#include "economy/shop/currency_purchases.h"

#include <memory>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::Economy {

namespace {

void Pay(Persistence::RewardDataManager* store, const Foundation::RewardData& price, CurrencyPurchases::Answer paid) {
    if (!store) {
        Engine::Log::Warning("CurrencyPurchases: no reward store; the purchase of " + price.rewardId.stringId +
                             " is refused");
        if (paid) paid(false);
        return;
    }
    store->SubtractRewardValue(price.rewardId.stringId, price.quantity, true, std::move(paid));
}

}  // namespace

void CurrencyPurchases::Buy(const PurchaseEvent& purchase, Answer paid) {
    auto bought = std::make_shared<PurchaseEvent>(purchase);
    Pay(FindOne<Persistence::RewardDataManager>(), purchase.price,
        Engine::BindTo(this, [this, bought, paid = std::move(paid)](bool ok) {
            if (paid) paid(ok);
            if (ok) onBought.Invoke(*bought);
        }));
}

void Buy(const KestrunFramework::CustomBehaviour& seller, const PurchaseEvent& purchase,
         CurrencyPurchases::Answer paid) {
    if (auto* purchases = seller.FindOne<CurrencyPurchases>()) {
        purchases->Buy(purchase, std::move(paid));
        return;
    }
    Pay(seller.FindOne<Persistence::RewardDataManager>(), purchase.price, std::move(paid));
}

CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller, PurchaseEvent purchase) {
    const Engine::Ref<KestrunFramework::CustomBehaviour> from(&seller);
    return [from, purchase = std::move(purchase)](const Foundation::RewardData& cost, std::function<void(bool)> paid) {
        const KestrunFramework::CustomBehaviour* host = from.get();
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
