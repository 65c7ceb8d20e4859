#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/shop_iap_item_data_so.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Economy {

// The grants of the store packs sold by views (the shop's coin and gem packs, the energy
// bundles, the offer list, the one-time offer), registered with the store purchases at start,
// so that a paid order no tap waits for (one the store hands over again at a later start, or one
// whose view was closed) is paid at once: the pack's rewards of the player's shop variant, shown
// on the common reward popup. A view that sells the pack stands its own grant over this one
// while it lives, so a purchase made on it flies its rewards from the pack as it always did.
class StorePackGrants : public KestrunFramework::CustomBehaviour {
public:
    // Shown over the rewards of a pack paid with no view to show it.
    static constexpr const char* kTitleTerm = "Purchase Complete";

    // Set by the scene builder.
    std::vector<std::shared_ptr<const ShopIAPItemDataSO>> packs;

    void Start() override;
    // The pack's rewards for the player's shop variant, granted and shown.
    void Grant(const ShopIAPItemDataSO& pack);
};

}  // namespace Orvyn::CoreGame::Economy
