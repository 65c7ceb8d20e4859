#pragma once

#include <functional>
#include <string>
#include <utility>

#include "contracts/shop/i_store_purchases.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::IAP {

// The grant of a store product, registered with the game purchase handler, so that a paid order
// no tap waits for (one the store hands over again at a start, or one whose grant a kill cut
// off) is granted all the same. Every product has one from the start (the handler of what it
// sells); a seller's view registers its own where it hands its button the product, which stands
// over the others while the player sees the view. A grant lasts while its seller lives and
// replaces that seller's earlier one. Nothing is registered without a grant or without a
// purchase handler in the scene.
inline void RegisterSellerGrant(const KestrunFramework::CustomBehaviour& seller, const std::string& productId,
                                std::function<void()> grant) {
    if (!grant) return;
    if (auto* store = seller.FindOne<IStorePurchases>()) store->RegisterGrant(productId, &seller, std::move(grant));
}

}  // namespace Orvyn::CoreGame::IAP
