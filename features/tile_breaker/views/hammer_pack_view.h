#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/tile_breaker/hammer_pack_offer_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::TileBreaker {

// One pack of the hammer offer: its rewards in their slots and its store button.
class HammerPackView : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardsView;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _basePurchaseButton;

    const std::vector<Engine::Ref<UI::RewardItemView>>& rewardsView() const { return _rewardsView; }

    // Slot i shows reward i of the pack in the shop's variant (further slots stay as they are);
    // the button sells the pack's product and runs onPurchase once the store granted it. A failed
    // or cancelled purchase runs nothing.
    void SetView(const HammerPackData& pack, const std::string& shopVariant, std::function<void()> onPurchase);
};

}  // namespace Orvyn::Feature::TileBreaker
