#pragma once

#include <string>

#include "engine/core/ref.h"
#include "features/tile_breaker/hammer_pack_offer_data_so.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::TileBreaker {

// What a bought hammer pack grants once the store reports the purchase: the pack's rewards for
// the shop's variant through the reward store (hammers reach the event's balance through its
// reward handler), the bought hammers counted for the analytics, and the purchase counted in the
// event's record. The bundle grants the three packs and counts one purchase of its own id. A
// failed or cancelled purchase calls nothing here.
class HammerPackOffer : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kResourceItemType = "Shop";
    static constexpr const char* kResourceItemId = "IAP Offer";
    Engine::Ref<HammerPackOfferDataSO> _hammerPackOfferDataSO;

    void OnPurchaseSmallHammerPack(bool trackPurchase = true);
    void OnPurchaseMediumHammerPack(bool trackPurchase = true);
    void OnPurchaseLargeHammerPack(bool trackPurchase = true);
    void OnAllPackPurchse();
    // "AB1" or another of the shop's variants ("CONTROL" without a shop).
    std::string ShopVariant() const;

    // The grants of the four products, for a paid order no tap waits for.
    void Start() override;

private:
    void Grant(const HammerPackData& pack, bool trackPurchase);
};

}  // namespace Orvyn::Feature::TileBreaker
