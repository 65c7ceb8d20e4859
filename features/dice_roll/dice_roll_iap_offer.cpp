/*
 * Ties store products to the rewards they grant. Start registers a callback per product; a
 * callback picks its pack's rewards and passes them to GiveReward, which splits them between the
 * event's wallets and the reward store. The pack contents are read from the offer data at the time
 * of the grant, not copied at registration. The data manager, store, sink and analytics are looked
 * up afresh for each grant.
 */
#include "features/dice_roll/dice_roll_iap_offer.h"

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollIAPOfferDataSO::RegisterType() { Engine::DataAssets::Register<DiceRollIAPOfferDataSO>(); }

void DiceRollIAPOffer::Start() {
    const DiceRollIAPOfferDataSO* data = offerData.get();
    if (!data) return;
    for (Pack pack : {Pack::Small, Pack::Medium, Pack::Large}) {
        const DiceRollIAPOfferConfig& config = pack == Pack::Small    ? data->smallOffer
                                               : pack == Pack::Medium ? data->mediumOffer
                                                                      : data->largeOffer;
        const std::string productId = config.ProductId();
        // A pack without a product id is skipped with a warning, and the remaining packs are still
        // registered.
        if (productId.empty()) {
            Engine::Log::Warning("DiceRollIAPOffer: a dice pack has no store product; it cannot be bought");
            continue;
        }
        // The pack is captured by value because the loop variable is gone by the time a purchase
        // calls back.
        CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, [this, pack] { GrantPack(pack); }));
    }
    // The bundle has its own product id; when it is empty, the bundle alone goes unregistered,
    // without a warning.
    if (const std::string all = data->allPurchaseData.PackId(); !all.empty())
        CoreGame::IAP::RegisterSellerGrant(*this, all, Engine::BindTo(this, [this] { GrantAllPacks(); }));
}

const std::vector<Foundation::RewardData>& DiceRollIAPOffer::Rewards(Pack pack) const {
    // Static, so the reference returned without offer data stays valid.
    static const std::vector<Foundation::RewardData> kNone;
    const DiceRollIAPOfferDataSO* data = offerData.get();
    if (!data) return kNone;
    return pack == Pack::Small ? data->smallOffer.rewards : pack == Pack::Medium ? data->mediumOffer.rewards
                                                                                 : data->largeOffer.rewards;
}

void DiceRollIAPOffer::GrantPack(Pack pack) { GiveReward(Rewards(pack)); }

void DiceRollIAPOffer::GrantAllPacks() {
    GrantPack(Pack::Small);
    GrantPack(Pack::Medium);
    GrantPack(Pack::Large);
}

void DiceRollIAPOffer::GiveReward(const std::vector<Foundation::RewardData>& rewards) {
    // An empty pack is not reported to the sink either.
    if (rewards.empty()) return;
    auto* sink = FindOne<IDiceRollSnapshotSink>();
    if (sink) sink->OnRewardsEarned(rewards);
    auto* data = FindOne<DiceRollEventDataManager>();
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        const std::string& id = reward.rewardId.stringId;
        if (id == kDiceRewardId) {
            if (data) data->AddDice(reward.quantity, true);
            if (sink) sink->OnDiceEarned(IDiceRollSnapshotSink::DiceSource::IAP, reward.quantity);
        } else if (id == kNoteRewardId) {
            if (data) data->AddNotes(reward.quantity, true);
        } else if (store) {
            store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::IapEarn);
            // Analytics hears only of rewards the store counts as currency or energy, and only
            // after they are credited.
            if (analytics && store->IsItCurrencyOrEnergy(id))
                analytics->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
        }
    }
}

}  // namespace Orvyn::Feature::DiceRollEvent
