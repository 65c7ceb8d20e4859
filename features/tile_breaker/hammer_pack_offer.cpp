/*
 * Turns a reported purchase into rewards. Start ties the product ids of the data asset to
 * callbacks, and these end in Grant, which adds a pack's rewards to the reward store and reports
 * them to whichever analytics are present. The collaborators are looked up at each call and may be
 * absent. The trackPurchase flag decides whether a pack counts as a purchase itself or only as
 * part of the bundle.
 */
#include "features/tile_breaker/hammer_pack_offer.h"

#include "contracts/shop/i_shop_variant.h"
#include "engine/core/bind_to.h"
#include "engine/assets/data_assets.h"
#include "features/tile_breaker/i_tile_breaker_analytics.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"

namespace Orvyn::Feature::TileBreaker {

void HammerPackOfferDataSO::RegisterType() { Engine::DataAssets::Register<HammerPackOfferDataSO>(); }

std::string HammerPackOffer::ShopVariant() const {
    const auto* shop = FindOne<CoreGame::IShopVariant>();
    // "CONTROL" is not "AB1", so without a shop the packs grant their plain rewardDatas.
    return shop ? shop->ShopConfigType() : "CONTROL";
}

void HammerPackOffer::Start() {
    const HammerPackOfferDataSO* data = _hammerPackOfferDataSO.get();
    if (!data) return;
    // The table is gone when Start returns, so the callbacks below capture the member pointer by
    // value and keep no reference to a row.
    const std::pair<const std::string*, void (HammerPackOffer::*)(bool)> packs[] = {
        {&data->smallHammerPackData.productId, &HammerPackOffer::OnPurchaseSmallHammerPack},
        {&data->mediumHammerPackData.productId, &HammerPackOffer::OnPurchaseMediumHammerPack},
        {&data->largeHammerPackData.productId, &HammerPackOffer::OnPurchaseLargeHammerPack}};
    for (const auto& pack : packs) {
        // A member of the pair, not a structured binding: the clang of the fuzz tree cannot capture those.
        void (HammerPackOffer::*grant)(bool) = pack.second;
        // A pack without a product id gets no callback. The true is spelled out because default
        // arguments do not apply to a call through a member pointer.
        if (!pack.first->empty())
            CoreGame::IAP::RegisterSellerGrant(*this, *pack.first,
                                               Engine::BindTo(this, [this, grant] { (this->*grant)(true); }));
    }
    if (!data->allPackProductId.empty())
        CoreGame::IAP::RegisterSellerGrant(*this, data->allPackProductId,
                                           Engine::BindTo(this, [this] { OnAllPackPurchse(); }));
}

void HammerPackOffer::Grant(const HammerPackData& pack, bool trackPurchase) {
    if (trackPurchase)
        if (auto* manager = FindOne<TileBreakerManager>()) manager->OnHammerOfferPurchase(pack.productId);
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) return;
    auto* analytics = FindOne<ITileBreakerAnalytics>();
    auto* resources = FindOne<Foundation::AnalyticsManager>();
    // The variant is read at each grant, so a change after Start takes effect. The reference
    // returned points into pack and not into the temporary variant string, so the loop does not
    // depend on that string's lifetime.
    for (const Foundation::RewardData& reward : pack.RewardDatas(ShopVariant())) {
        rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::IapEarn);
        if (analytics && rewards->IsIdManagedByTileBreaker(reward.rewardId.stringId))
            analytics->OnTileBreakerHammerEarnedIAPNsec(reward.quantity);
        if (resources && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            resources->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
    }
}

void HammerPackOffer::OnPurchaseSmallHammerPack(bool trackPurchase) {
    if (_hammerPackOfferDataSO) Grant(_hammerPackOfferDataSO->smallHammerPackData, trackPurchase);
}

void HammerPackOffer::OnPurchaseMediumHammerPack(bool trackPurchase) {
    if (_hammerPackOfferDataSO) Grant(_hammerPackOfferDataSO->mediumHammerPackData, trackPurchase);
}

void HammerPackOffer::OnPurchaseLargeHammerPack(bool trackPurchase) {
    if (_hammerPackOfferDataSO) Grant(_hammerPackOfferDataSO->largeHammerPackData, trackPurchase);
}

void HammerPackOffer::OnAllPackPurchse() {
    if (!_hammerPackOfferDataSO) return;
    // False keeps the three packs from counting themselves; the bundle is then counted below under
    // its own id, as one purchase instead of four.
    OnPurchaseSmallHammerPack(false);
    OnPurchaseMediumHammerPack(false);
    OnPurchaseLargeHammerPack(false);
    if (auto* manager = FindOne<TileBreakerManager>()) manager->OnHammerOfferPurchase(_hammerPackOfferDataSO->allPackProductId);
}

}  // namespace Orvyn::Feature::TileBreaker
