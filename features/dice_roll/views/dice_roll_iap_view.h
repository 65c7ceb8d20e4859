#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "features/dice_roll/dice_roll_iap_offer_data.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// One dice pack's panel: its rewards in their slots and its store button. A pack of the content
// with more rewards than the panel has slots shows the first ones and names the rest in one log
// line (the pack still grants them all); slots beyond the pack's rewards are hidden.
class DiceRollIAPView : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardsView;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> allPurchaseButton;

    const std::vector<Engine::Ref<UI::RewardItemView>>& RewardViews() const { return _rewardsView; }
    // The slots a pack of n rewards fills.
    std::size_t ShownRewards(std::size_t rewards) const { return std::min(rewards, _rewardsView.size()); }

    // The button sells the pack's product and runs onPurchase once the store granted it.
    void SetView(const DiceRollIAPOfferConfig& config, std::function<void()> onPurchase);

private:
    void SetRewardViews(const std::vector<Foundation::RewardData>& rewards);

    bool overflowLogged_ = false;
};

}  // namespace Orvyn::Feature::DiceRollEvent
