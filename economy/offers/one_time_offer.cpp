/*
 * Sells a one-time pack through an in-app purchase popup. Init shows or hides the announcement
 * button and, on a new day, queues the popup; OnEnable fills the reward tiles and binds the
 * purchase. Once bought, the rewards are stored first, then the offer is closed, while a routine
 * on the reward store plays the flights and hides the popup at the end.
 */
#include "economy/offers/one_time_offer.h"

#include "economy/shop/shop_config.h"
#include "economy/shop/shop_view.h"
#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::CoreGame::Economy {

// Needs no offer object: the caller serves only to find the level source, and the saved flag is
// read afresh, counting as for sale when nothing was saved. Without a level source the level is 1,
// so an unlock level of 1 passes and 2 does not.
bool OneTimeOffer::Offered(const KestrunFramework::CustomBehaviour& from, std::int32_t unlockLevel) {
    const Foundation::PersistantVariable<bool> forSale{std::string(OFFER_PLAYERDATA_KEY), true};
    const auto* level = from.FindOne<Foundation::ICoreGameLevelSource>();
    return forSale.Value() && (level ? level->CurrentCoreGameLevel() : 1) >= unlockLevel;
}

void OneTimeOffer::Init() {
    const bool canShow = CanOfferShow();
    if (Engine::GameObject* button = _eventAnnoucmentButton.get()) button->SetActive(canShow);
    if (!canShow) return;
    const auto* time = FindOne<Foundation::TimeHandler>();
    // The popup is queued only when the time handler reports a changed day; on other starts just
    // the button is set.
    if (!time || !time->IsDayChanged) return;
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>()) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(this), Engine::BindTo(this, [this] { ShowView(); }));
    }
}

std::vector<Foundation::RewardData> OneTimeOffer::Rewards() const {
    if (!_currencyShopItemDataSO) return {};
    // The rewards depend on the shop's current type and are looked up on each call, so the tiles
    // and the grant do not share a stored list.
    return _currencyShopItemDataSO->RewardDatas(ShopConfig::CurrentType(*this));
}

void OneTimeOffer::ShowRewards() {
    const std::vector<Foundation::RewardData> rewards = Rewards();
    auto* sprites = FindOne<UI::ISpriteHandler>();
    for (std::size_t i = 0; i < _rewardTiles.size(); ++i) {
        Engine::GameObject* tile = _rewardTiles[i].get();
        if (!tile) continue;
        // Tiles beyond the rewards are switched off: with three tiles and two rewards, tile 2 is
        // hidden. The picture and text lists may be shorter than the tile list, so each is checked
        // by position.
        tile->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        if (Engine::Image* picture = i < _rewardImages.size() ? _rewardImages[i].get() : nullptr; picture && sprites)
            picture->SetSprite(sprites->GetItemSprite(rewards[i].rewardId.stringId));
        if (Engine::Text* amount = i < _rewardTexts.size() ? _rewardTexts[i].get() : nullptr)
            amount->SetText(Engine::Culture::FormatInteger(rewards[i].quantity));
    }
}

void OneTimeOffer::OnEnable() {
    ShowRewards();
    CommonPurchaseSystem::IAPBasedPurchaseButton* button = _iAPBasedPurchaseButton.get();
    if (!button || !_currencyShopItemDataSO) return;
    auto purchased = Engine::BindTo(this, [this] {
        AddRewardValue();
        OnRewardPurchased();
    });
    const std::string productId = _currencyShopItemDataSO->PackId();
    // The button gets its copy first, because the next line moves the callable away. Both routes
    // therefore run the same two steps, the grant and then the closing of the offer.
    button->SetData(productId, purchased);
    IAP::RegisterSellerGrant(*this, productId, std::move(purchased));
}

void OneTimeOffer::ShowView() {
    BaseView::ShowView();
    if (auto* top = FindOne<UI::ITopView>()) {
        top->SetTopBarButtons(false, false, false, true, true);
        top->SetTopBarPlusButtons(false, false, false, false);
    }
}

void OneTimeOffer::HideView() {
    // The bar is put back before the hide: a hide without an effect hands the popup queue its
    // next popup inside the call, and that popup arranges the bar for itself.
    if (auto* top = FindOne<UI::ITopView>()) {
        top->SetTopBarButtons(true, true, true, true, true);
        top->SetTopBarPlusButtons(true, true, true, true);
    }
    BaseView::HideView();
}

void OneTimeOffer::AddRewardValue() {
    if (!_currencyShopItemDataSO) return;
    const std::vector<Foundation::RewardData> rewards = Rewards();
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        if (!store) break;
        store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::IapEarn);
        // Only currencies and energy are reported as income; other rewards are stored without this
        // event.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", "Iap Offer");
    }
    // On a component that outlives the popup, so the flies finish after it hides.
    if (store) store->StartCoroutine(PlayRewardPurchaseAnimation(rewards));
}

// The rewards are taken by value so that the routine owns them: AddRewardValue's own list is gone
// long before the last flight.
Engine::Routine OneTimeOffer::PlayRewardPurchaseAnimation(std::vector<Foundation::RewardData> rewards) {
    // A routine, not a callback: between its waits it asks whether the offer still lives.
    const Engine::Ref<OneTimeOffer> alive(this);
    for (const Foundation::RewardData& reward : rewards) {
        // Looked up again on each pass, since the popup may be destroyed during a wait; the
        // remaining flights are then dropped, but the rewards were already stored before the
        // routine began.
        OneTimeOffer* offer = alive.get();
        if (!offer) co_return;
        if (auto* shop = offer->FindOne<ShopView>()) shop->PlayRewardPurchasedAnimation(reward, offer->transform()->position(), nullptr);
        co_await Engine::WaitForSeconds(kFlightGap);
    }
    // Reached one gap after the last flight starts: three rewards fly at 0, 1 and 2 gaps and the
    // popup hides at 3. With no rewards it hides without waiting.
    if (OneTimeOffer* offer = alive.get()) offer->HideView();
}

void OneTimeOffer::OnRewardPurchased() {
    // Ends the offer without hiding the popup, which stays open for the flights and is hidden by
    // PlayRewardPurchaseAnimation.
    _canOfferShow.SetValue(false);
    if (Engine::GameObject* button = _eventAnnoucmentButton.get()) button->SetActive(false);
}

}  // namespace Orvyn::CoreGame::Economy
