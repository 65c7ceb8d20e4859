/*
 * Fills the three packs and the bundle button from one data asset when the popup opens, then
 * answers each granted purchase with a grant and a show of the rewards. ShowView gives every
 * button a callback, which passes the purchase to HammerPackOffer first and then starts
 * RewardRoutine; that routine only animates and grants nothing. The raised top bar is held in
 * topBar_ from ShowView until HideView restores it.
 */
#include "features/tile_breaker/views/hammer_pack_offer_view.h"

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "features/event_kit/views/reward_slot_rise.h"
#include "features/tile_breaker/hammer_pack_offer.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::TileBreaker {

HammerPackOffer* HammerPackOfferView::Offer() const { return FindOne<HammerPackOffer>(); }

void HammerPackOfferView::ShowView() {
    HammerPackOffer* offer = Offer();
    // A data asset already set on the view wins. The offer's own is taken only when there is none,
    // and is then kept for PlayRewards.
    if (!_hammerPackOfferDataSO && offer) _hammerPackOfferDataSO = offer->_hammerPackOfferDataSO;
    const HammerPackOfferDataSO* data = _hammerPackOfferDataSO.get();
    if (auto* manager = FindOne<TileBreakerManager>(); manager && _remainingTimerClock) {
        _remainingTimerClock->SetEndTime(manager->GetCurrentEventEndDate(), {});
        _remainingTimerClock->StartTimer();
    }
    if (data) {
        // Without an offer the variant falls back to CONTROL, here as in PlayRewards, so the slots
        // filled now and the rewards flown later come from the same list.
        const std::string variant = offer ? offer->ShopVariant() : std::string("CONTROL");
        if (HammerPackView* pack = _smallHammerPackView.get())
            pack->SetView(data->smallHammerPackData, variant,
                          Engine::BindTo(this, [this] { OnPurchaseSmallHammerPack(true); }));
        if (HammerPackView* pack = _mediumHammerPackView.get())
            pack->SetView(data->mediumHammerPackData, variant,
                          Engine::BindTo(this, [this] { OnPurchaseMediumHammerPack(true); }));
        if (HammerPackView* pack = _largeHammerPackView.get())
            pack->SetView(data->largeHammerPackData, variant,
                          Engine::BindTo(this, [this] { OnPurchaseLargeHammerPack(true); }));
        if (CommonPurchaseSystem::IAPBasedPurchaseButton* all = _basePurchaseButton.get())
            all->SetData(data->allPackProductId, Engine::BindTo(this, [this] { OnAllPackPurchse(); }));
    }
    UI::BaseView::ShowView();
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false}});
}

void HammerPackOfferView::HideView() {
    UI::BaseView::HideView();
    topBar_.Restore();
}

void HammerPackOfferView::OnPurchaseSmallHammerPack(bool trackPurchase) {
    if (HammerPackOffer* offer = Offer()) offer->OnPurchaseSmallHammerPack(trackPurchase);
    PlayRewards(_smallHammerPackView);
}

void HammerPackOfferView::OnPurchaseMediumHammerPack(bool trackPurchase) {
    if (HammerPackOffer* offer = Offer()) offer->OnPurchaseMediumHammerPack(trackPurchase);
    PlayRewards(_mediumHammerPackView);
}

void HammerPackOfferView::OnPurchaseLargeHammerPack(bool trackPurchase) {
    if (HammerPackOffer* offer = Offer()) offer->OnPurchaseLargeHammerPack(trackPurchase);
    PlayRewards(_largeHammerPackView);
}

void HammerPackOfferView::OnAllPackPurchse() {
    // The offer grants the three packs and counts one purchase of the bundle.
    if (HammerPackOffer* offer = Offer()) offer->OnAllPackPurchse();
    // Each call starts a routine of its own and returns, so the three packs' rewards fly side by
    // side and not one pack after another.
    PlayRewards(_smallHammerPackView);
    PlayRewards(_mediumHammerPackView);
    PlayRewards(_largeHammerPackView);
}

void HammerPackOfferView::PlayRewards(Engine::Ref<HammerPackView> pack) {
    const HammerPackOfferDataSO* data = _hammerPackOfferDataSO.get();
    if (!pack || !data) return;
    // The pack's data is chosen by comparing view pointers: a view that is neither the small nor
    // the medium one counts as the large pack.
    const HammerPackData& packData = pack.get() == _smallHammerPackView.get()    ? data->smallHammerPackData
                                     : pack.get() == _mediumHammerPackView.get() ? data->mediumHammerPackData
                                                                                 : data->largeHammerPackData;
    const HammerPackOffer* offer = Offer();
    // The routine takes its list by value, because it still reads it after the wait, when this
    // call has returned.
    StartCoroutine(RewardRoutine(pack, packData.RewardDatas(offer ? offer->ShopVariant() : std::string("CONTROL"))));
}

Engine::Routine HammerPackOfferView::RewardRoutine(Engine::Ref<HammerPackView> pack,
                                                   std::vector<Foundation::RewardData> rewards) {
    Engine::Ref<HammerPackOfferView> alive(this);
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
    // The popup or the pack may have been destroyed during the wait, so both are tested before
    // anything in them is touched.
    if (!alive || !pack) co_return;
    auto* flights = FindOne<UI::IRewardFlights>();
    const auto* store = FindOne<Persistence::RewardDataManager>();
    // Reward i leaves from slot i, the pairing SetView used; with 4 rewards and 3 slots the fourth
    // has no flight.
    for (std::size_t i = 0; i < rewards.size() && i < pack->_rewardsView.size(); ++i) {
        UI::RewardItemView* slot = pack->_rewardsView[i].get();
        if (!slot || !flights || !store) continue;
        const std::string& id = rewards[i].rewardId.stringId;
        if (store->IsIdManagedByTileBreaker(id))
            MetaGame::EventKit::RewardSlotRise::Play(slot, kRiseName);
        else if (store->IsIdManagedByCharacter(id))
            flights->PlayRewardCollectionAnimation(id, slot->transform(), {});
        else
            flights->PlayCurrencyCollectAnimation(id, slot->transform()->position(), kFlightIcons, 0, {}, {});
    }
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
}

}  // namespace Orvyn::Feature::TileBreaker
