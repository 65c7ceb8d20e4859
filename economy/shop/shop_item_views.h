#pragma once

#include <memory>

#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/iap_based_purchase_button.h"

namespace Orvyn::CoreGame::Economy {

// A real-money pack of the shop: its purchase button sells the pack's product, and a purchase
// grants every reward of the shop's variant at once and then flies them one by one. The grant is
// also the pack's for an order of its product that no tap waits for.
class BaseShopItemView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr double kFlightGap = 0.3;

    std::shared_ptr<const ShopIAPItemDataSO> _currencyShopItemDataSO;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _iAPBasedPurchaseButton;

    void OnEnable() override;
    // Grants and flies on a component that outlives the view (the shop may close meanwhile).
    void AddRewardValue();

protected:
    virtual void OnPurchased() { AddRewardValue(); }
};

// Coin and gem packs: the first reward's quantity on the card.
class ShopCurrencyItemView : public BaseShopItemView {
public:
    Engine::Ref<Engine::Text> _currencyValueText;
    void OnEnable() override;
};

// The mini shop's gem packs, which also tell the hot plate event what was bought.
class MiniShopCurrencyItemView : public ShopCurrencyItemView {
protected:
    void OnPurchased() override;
};

// Grants a pack's rewards and then plays their flights 0.3 s apart, from where the pack was.
Engine::Routine GrantAndFlyRewards(KestrunFramework::CustomBehaviour* host, std::vector<Foundation::RewardData> rewards,
                                   Engine::Vector3 from, const char* itemId, double gap);

}  // namespace Orvyn::CoreGame::Economy
