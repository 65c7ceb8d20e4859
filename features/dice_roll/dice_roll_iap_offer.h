#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "features/dice_roll/dice_roll_iap_offer_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// What a bought dice pack grants once the store reports the purchase: dice and notes into the
// event's wallets (the board's counters refreshed, the dice counted as bought in the store),
// anything else through the reward store as a store earning. The bundle grants the three packs
// in the small, medium, large order. Each product's grant is registered with the purchase road
// from the start, so an order the store hands over again after a kill is granted all the same;
// the offer's view grants through here too, then animates. A failed or cancelled purchase calls
// nothing here.
class DiceRollIAPOffer : public KestrunFramework::CustomBehaviour {
public:
    enum class Pack { Small, Medium, Large };
    static constexpr const char* kResourceItemType = "Shop";
    static constexpr const char* kResourceItemId = "Iap Offer";

    Engine::Ref<DiceRollIAPOfferDataSO> offerData;

    void Start() override;

    // The pack's rewards as granted; none without the data.
    const std::vector<Foundation::RewardData>& Rewards(Pack pack) const;
    void GrantPack(Pack pack);
    void GrantAllPacks();

private:
    void GiveReward(const std::vector<Foundation::RewardData>& rewards);
};

}  // namespace Orvyn::Feature::DiceRollEvent
