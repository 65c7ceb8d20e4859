/*
 * Pays for store packs whose order arrives with no view waiting for it. Start registers one grant
 * per pack under its product id; when it runs, the rewards of the current variant go into the
 * reward store and are then shown on the common popup, through the auto popup queue if there is
 * one.
 */
#include "economy/shop/store_pack_grants.h"

#include "economy/shop/shop_config.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame::Economy {

void StorePackGrants::Start() {
    for (const auto& pack : packs) {
        if (!pack) continue;
        const std::string productId = pack->PackId();
        if (productId.empty()) continue;
        // The capture holds a shared pointer, so the pack stays alive as long as its grant does.
        // The variant is read when the grant runs, not at registration.
        IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, [this, pack] { Grant(*pack); }));
    }
}

void StorePackGrants::Grant(const ShopIAPItemDataSO& pack) {
    const std::vector<Foundation::RewardData> rewards =
        Persistence::RewardDataUtility::MergeSameRewardDatas(pack.RewardDatas(ShopConfig::CurrentType(*this)));
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Error("StorePackGrants: no reward store; the pack \"" + pack.PackId() + "\" grants nothing");
        return;
    }
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::IapEarn);
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", "Iap Offer");
    }
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    // The rewards are already in the store here, so a missing popup costs only the display.
    if (!popup || rewards.empty()) return;
    // The popup takes its turn among the start's own, once the player can see the game.
    const Engine::Ref<UI::RewardCollectionPopup> shown(popup);
    // The queue may call this after Grant has returned, so it owns a copy of the rewards and
    // checks that the popup still exists.
    const auto show = [shown, rewards] {
        if (UI::RewardCollectionPopup* view = shown.get()) view->ShowPopup(kTitleTerm, rewards);
    };
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>())
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), show);
    else
        show();
}

}  // namespace Orvyn::CoreGame::Economy
