#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/guidance/currency_based_purchase_button.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::Economy {

// What a currency purchase bought: where it was bought ("DailyDeal", "FlashSale", "Package",
// "EnergyPurchase"), the item sold (a reward id, a pack's id), the price paid and the rewards
// the purchase grants.
struct PurchaseEvent {
    static constexpr const char* kDailyDeal = "DailyDeal";
    static constexpr const char* kFlashSale = "FlashSale";
    static constexpr const char* kPackage = "Package";
    static constexpr const char* kEnergyPurchase = "EnergyPurchase";

    std::string place;
    std::string itemId;
    Foundation::RewardData price;
    std::vector<Foundation::RewardData> rewards;
};

// Every purchase of the shop, the deals, the packages and the energy popup paid with an in-game
// currency: the price is taken through the reward store (which opens its shortage offer itself
// when the purse is short), the seller delivers in `paid(true)` (its stock and grant, each saved
// by its owner), and onBought tells the listeners what was bought. Store purchases do not come
// here: the store of this build refuses them.
class CurrencyPurchases : public KestrunFramework::CustomBehaviour {
public:
    using Answer = std::function<void(bool paid)>;

    Engine::OwnedSignal<CurrencyPurchases, const PurchaseEvent&> onBought;

    void Buy(const PurchaseEvent& purchase, Answer paid);
};

// The buy of a seller: through the scene's CurrencyPurchases, or, in a scene without one,
// through the reward store alone (nobody to tell).
void Buy(const KestrunFramework::CustomBehaviour& seller, const PurchaseEvent& purchase,
         CurrencyPurchases::Answer paid);

// The payment of a seller's currency button: Buy with this purchase at the button's cost.
CurrencyBasedPurchaseButton::Payment PaymentFor(KestrunFramework::CustomBehaviour& seller, PurchaseEvent purchase);

}  // namespace Orvyn::CoreGame::Economy
