#pragma once

#include <memory>

#include "economy/shop/iap_based_purchase_button.h"
#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Economy {

// A real-money pack of the shop: its purchase button sells the pack's product, and a purchase
// grants every reward of the shop's variant at once and then flies them one by one.
class BaseShopItemView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr double kFlightGap = 0.3;

    std::shared_ptr<const ShopIAPItemDataSO> _currencyShopItemDataSO;
    Engine::Ref<IAPBasedPurchaseButton> _iAPBasedPurchaseButton;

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
