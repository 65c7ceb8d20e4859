/*
 * Puts one pack's rewards into its slots and hands the product and the purchase callback to its
 * store button.
 */
#include "features/tile_breaker/views/hammer_pack_view.h"

#include <utility>

namespace Orvyn::Feature::TileBreaker {

void HammerPackView::SetView(const HammerPackData& pack, const std::string& shopVariant,
                             std::function<void()> onPurchase) {
    const std::vector<Foundation::RewardData>& rewards = pack.RewardDatas(shopVariant);
    // Stops at the shorter list: 3 rewards on 2 slots show the first two.
    for (std::size_t i = 0; i < rewards.size() && i < _rewardsView.size(); ++i)
        if (UI::RewardItemView* slot = _rewardsView[i].get()) slot->SetRewardData(rewards[i]);
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _basePurchaseButton.get())
        button->SetData(pack.productId, std::move(onPurchase));
}

}  // namespace Orvyn::Feature::TileBreaker
