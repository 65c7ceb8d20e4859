#pragma once

#include <functional>
#include <string>
#include <utility>

#include "contracts/shop/i_store_purchases.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::IAP {

// A seller of a store product registers its grant with the game purchase handler wherever it
// hands its button the product, so that a paid order no tap waits for (one the store hands over
// again at a start, or one whose grant a kill cut off) is granted all the same, by the seller's
// own grant. The grant lasts while the seller lives, and replaces the product's earlier one.
// Nothing is registered without a grant or without a purchase handler in the scene.
inline void RegisterSellerGrant(const KestrunFramework::CustomBehaviour& seller, const std::string& productId,
                                std::function<void()> grant) {
    if (!grant) return;
    if (auto* store = seller.FindOne<IStorePurchases>()) store->RegisterGrant(productId, &seller, std::move(grant));
}

}  // namespace Orvyn::CoreGame::IAP
