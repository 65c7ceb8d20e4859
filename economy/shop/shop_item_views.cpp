/*
 * Sells real-money packs from the shop's cards and pays out what was bought. Enabling a card ties
 * one grant to both its button and the pack's product id, and a purchase then runs OnPurchased,
 * which starts GrantAndFlyRewards on the reward store. That routine pays first and animates
 * afterwards, so the payment does not depend on the shop still being there.
 */
#include "economy/shop/shop_item_views.h"

#include "contracts/shop/i_mini_shop_purchase_listener.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/shop_view.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"

namespace Orvyn::CoreGame::Economy {

void BaseShopItemView::OnEnable() {
    CommonPurchaseSystem::IAPBasedPurchaseButton* button = _iAPBasedPurchaseButton.get();
    if (!button || !_currencyShopItemDataSO) return;
    // OnPurchased is virtual, so the bound call reaches the override of a derived card. The button
    // takes a copy of the grant before the registration moves it away.
    auto grant = Engine::BindTo(this, &BaseShopItemView::OnPurchased);
    const std::string productId = _currencyShopItemDataSO->PackId();
    button->SetData(productId, grant);
    IAP::RegisterSellerGrant(*this, productId, std::move(grant));
}

void BaseShopItemView::AddRewardValue() {
    if (!_currencyShopItemDataSO) return;
    KestrunFramework::CustomBehaviour* host = FindOne<Persistence::RewardDataManager>();
    if (!host) {
        Engine::Log::Error("BaseShopItemView: no reward store; the pack \"" + _currencyShopItemDataSO->PackId() +
                           "\" grants nothing");
        return;
    }
    host->StartCoroutine(GrantAndFlyRewards(host, _currencyShopItemDataSO->RewardDatas(ShopConfig::CurrentType(*this)),
                                            transform()->position(), "Iap Offer", kFlightGap));
}

// The rewards are taken by value because the routine outlives the call that started it. The item
// id stays a bare pointer, so pass a string literal or something that lives as long.
Engine::Routine GrantAndFlyRewards(KestrunFramework::CustomBehaviour* host, std::vector<Foundation::RewardData> rewards,
                                   Engine::Vector3 from, const char* itemId, double gap) {
    auto* store = host->FindOne<Persistence::RewardDataManager>();
    auto* analytics = host->FindOne<Foundation::AnalyticsManager>();
    // No wait stands in this loop, so the whole pack is paid before the first flight.
    for (const Foundation::RewardData& reward : rewards) {
        if (!store) break;
        store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::IapEarn);
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", itemId);
    }
    for (const Foundation::RewardData& reward : rewards) {
        // The shop is looked up again for each flight, as it may go away during a wait. With three
        // rewards and a gap of 0.3 the flights start at about 0, 0.3 and 0.6 seconds.
        if (auto* shop = host->FindOne<ShopView>()) shop->PlayRewardPurchasedAnimation(reward, from, nullptr);
        co_await Engine::WaitForSeconds(gap);
    }
}

void ShopCurrencyItemView::OnEnable() {
    if (Engine::Text* text = _currencyValueText.get(); text && _currencyShopItemDataSO) {
        const auto& rewards = _currencyShopItemDataSO->RewardDatas(ShopConfig::CurrentType(*this));
        text->SetText(rewards.empty() ? std::string() : Engine::Culture::FormatInteger(rewards.front().quantity));
    }
    BaseShopItemView::OnEnable();
}

void MiniShopCurrencyItemView::OnPurchased() {
    AddRewardValue();
    const std::string packId = _currencyShopItemDataSO ? _currencyShopItemDataSO->PackId() : std::string();
    Engine::Log::Info("MiniShop: bought \"" + packId + "\"");
    if (auto* listener = FindOne<IMiniShopPurchaseListener>()) listener->OnMiniShopPurchase(packId);
}

}  // namespace Orvyn::CoreGame::Economy
