/*
 * Fills one pack's panel, first the reward slots and then the store button with its product id and
 * purchase callback.
 */
#include "features/dice_roll/views/dice_roll_iap_view.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollIAPView::SetView(const DiceRollIAPOfferConfig& config, std::function<void()> onPurchase) {
    SetRewardViews(config.rewards);
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = allPurchaseButton.get())
        button->SetData(config.ProductId(), std::move(onPurchase));
}

void DiceRollIAPView::SetRewardViews(const std::vector<Foundation::RewardData>& rewards) {
    const std::size_t shown = ShownRewards(rewards.size());
    // The popup calls SetView again at each Show, so this flag keeps the warning to one per panel
    // object.
    if (rewards.size() > shown && !overflowLogged_) {
        overflowLogged_ = true;
        Engine::Log::Warning("DiceRollIAPView: the pack " + gameObject()->name() + " holds " +
                             std::to_string(rewards.size()) + " rewards, its panel shows " + std::to_string(shown) +
                             "; the rest are granted but not shown");
    }
    // Runs over the slots and not the rewards, so slots left from a longer pack are switched off:
    // 2 rewards in 4 slots hide slots 2 and 3.
    for (std::size_t i = 0; i < _rewardsView.size(); ++i) {
        UI::RewardItemView* slot = _rewardsView[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < shown);
        if (i < shown) slot->SetRewardData(rewards[i]);
    }
}

}  // namespace Orvyn::Feature::DiceRollEvent
