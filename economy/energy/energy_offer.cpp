/*
 * Sells the energy offer's packs, grants what was bought, and can switch the offer off from remote
 * configuration. The popup wires each card once; a purchase then runs the popup's action, stores
 * the rewards, flies them to the shop's display and hides the popup. Closing gives the top bar
 * back and runs the hide action, through which the shortage chain continues. The separate offer
 * list shows two entries first and the others on request.
 */
#include "economy/energy/energy_offer.h"

#include "economy/shop/shop_config.h"
#include "economy/shop/shop_view.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "engine/scene/destroy.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/gift_box/i_top_view.h"

namespace Orvyn::CoreGame::Economy {

namespace {

// Takes both lists by value because the routine goes on after its caller has returned. Each reward
// pairs with the start position at the same index, so `from` must be at least as long as
// `rewards`. The gap is waited even without a shop, and the end action follows the last gap, or
// comes at once for an empty list.
Engine::Routine PlayRewardPurchaseAnimation(KestrunFramework::CustomBehaviour* host, std::vector<Foundation::RewardData> rewards,
                                            std::vector<Engine::Vector3> from, std::function<void()> endAction) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (auto* shop = host->FindOne<ShopView>()) shop->PlayRewardPurchasedAnimation(rewards[i], from[i], nullptr);
        co_await Engine::WaitForSeconds(EnergyOffer::kFlightGap);
    }
    if (endAction) endAction();
}

}  // namespace

// Asks for the shop variant on each call, so the rewards follow the variant in force at that
// moment; a card without a pack has none.
std::vector<Foundation::RewardData> EnergyOfferCard::Rewards() const {
    if (!shopIAPItemDataSO) return {};
    return shopIAPItemDataSO->RewardDatas(ShopConfig::CurrentType(*this));
}

void EnergyOfferCard::SetEnergyOfferCard(std::function<void()> purchaseAction) {
    const std::vector<Foundation::RewardData> rewards = Rewards();
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        UI::RewardItemView* view = rewardItemViews[i].get();
        if (!view) continue;
        // Surplus views are hidden: with four views and two rewards, the last two go dark.
        view->gameObject()->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        view->SetRewardImage(rewards[i].rewardId.stringId);
        view->SetRewardText(rewards[i].quantity);
    }
    CommonPurchaseSystem::IAPBasedPurchaseButton* button = iAPBasedPurchaseButton.get();
    if (!button || !shopIAPItemDataSO) return;
    // The caller's purchase action runs even when this card is gone; only the grant is bound to it.
    std::function<void()> purchased = [grant = Engine::BindTo(this, &EnergyOfferCard::AddRewardValue),
                                       purchaseAction = std::move(purchaseAction)]() mutable {
        if (purchaseAction) purchaseAction();
        grant();
    };
    const std::string productId = shopIAPItemDataSO->PackId();
    // The button gets its copy first, since the next line moves the callback away. Both hold the
    // same action under the same product id.
    button->SetData(productId, purchased);
    IAP::RegisterSellerGrant(*this, productId, std::move(purchased));
}

void EnergyOfferCard::AddRewardValue() {
    const std::vector<Foundation::RewardData> rewards = Rewards();
    auto* store = FindOne<Persistence::RewardDataManager>();
    // Checked before the loop, so without a store nothing is granted, reported or animated, and
    // the popup is not hidden from here.
    if (!store) {
        Engine::Log::Error("EnergyOfferCard: no reward store; the bundle grants nothing");
        return;
    }
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        // The rewards are stored before the flight starts, so the grant does not depend on the
        // animation reaching its end.
        store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::IapEarn);
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", "Iap Offer");
    }
    std::vector<Engine::Vector3> from;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A reward without a view starts its flight from the card itself, which keeps `from` the
        // same length as `rewards`.
        UI::RewardItemView* view = i < rewardItemViews.size() ? rewardItemViews[i].get() : nullptr;
        from.push_back(view ? view->transform()->position() : transform()->position());
    }
    // Held as a reference that can go empty, because the popup may be destroyed while the rewards
    // are still flying.
    Engine::Ref<EnergyOffer> offer(FindOne<EnergyOffer>());
    // On the reward store, which outlives the popup.
    store->StartCoroutine(PlayRewardPurchaseAnimation(store, rewards, std::move(from), [offer] {
        if (EnergyOffer* popup = offer.get()) popup->HideView();
    }));
}

void EnergyOffer::Start() {
    // Wiring a card also registers its purchase grant, so a repeated call must not go through the
    // cards again.
    if (_cardsSet) return;
    _cardsSet = true;
    for (const Engine::Ref<EnergyOfferCard>& card : _energyOfferCards)
        if (EnergyOfferCard* c = card.get()) c->SetEnergyOfferCard(Engine::BindTo(this, &EnergyOffer::OnPurchase));
}

void EnergyOffer::AfterHideFxComplete() {
    // The top bar is restored before the hide action runs, so a popup opened by that action can
    // still arrange the bar its own way.
    if (auto* top = FindOne<UI::ITopView>()) {
        top->ResetCanvasLayer();
        top->SetTopBarButtons(true, true, true, true, true);
        top->SetTopBarPlusButtons(true, true, true, true);
        top->ShowTopBar(nullptr);
    }
    // Moved out and cleared before the call: the action runs once, and a new one set while it runs
    // is not wiped afterwards.
    auto action = std::move(_onHideView);
    _onHideView = nullptr;
    if (action) action();
    BaseView::AfterHideFxComplete();
}

EnergyOfferConfig::EnergyOfferConfig() {
    remoteConfingID = "EnergyOfferConfig";
    ABTestId = "EnergyOfferConfig";
    defaultConfigString = R"({"isEnable":true})";
}

void EnergyOfferConfig::Init(const std::string& value) {
    // The engine's reader leaves a missing "isEnable" at false, which switches the offer off.
    std::optional<EnergyOfferConfigData> read = Engine::EngineJson::FromJson<EnergyOfferConfigData>(value);
    if (!read) {
        Engine::Log::Error("EnergyOfferConfig: the configuration cannot be read; the energy offer stays");
        return;
    }
    _configData = *read;
    SetEnergyOfferConfig();
}

void EnergyOfferConfig::SetEnergyOfferConfig() {
    // Works in one direction: enabling leaves the scene as it is and does not bring back an offer
    // removed earlier.
    if (_configData.isEnable) return;
    // A popup still waiting in its slot goes with the slot: nothing makes it afterwards.
    Engine::GameObject* gone = nullptr;
    if (UI::LazyView* slot = energyOffer.Slot())
        gone = slot->gameObject();
    else if (EnergyOffer* offer = energyOffer.get())
        gone = offer->gameObject();
    if (!gone) return;
    Engine::Log::Info("EnergyOfferConfig: the energy offer is switched off for this run");
    Engine::Destroy(gone);
}

// Writes the current fields into the default text, then resets them; LoadFromJSON brings them back
// from that text.
void EnergyOfferConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(_configData);
    _configData = {};
    Engine::Log::Info(defaultConfigString);
}

void EnergyOfferConfig::LoadFromJSON() {
    // A text that cannot be read leaves the fields unchanged.
    if (auto read = Engine::EngineJson::FromJson<EnergyOfferConfigData>(defaultConfigString)) _configData = *read;
}

void Offer::InitView() {
    if (!_shopIAPItemDataSO) return;
    const auto& rewards = _shopIAPItemDataSO->RewardDatas(ShopConfig::CurrentType(*this));
    // Stops at the shorter of the two lists; views beyond the rewards keep their look, unlike on
    // the energy offer's cards, where they are hidden.
    for (std::size_t i = 0; i < rewardItemViews.size() && i < rewards.size(); ++i) {
        if (UI::RewardItemView* view = rewardItemViews[i].get()) {
            view->SetRewardImage(rewards[i].rewardId.stringId);
            view->SetRewardText(rewards[i].quantity);
        }
    }
}

// An offer whose IsOfferActive is false stays hidden even when the list asks to show it.
void Offer::SetActive(bool active) { gameObject()->SetActive(active && IsOfferActive); }

void Offers::Init() {
    for (const Engine::Ref<Offer>& offer : offerList)
        if (Offer* o = offer.get()) o->InitView();
}

void Offers::Start() {
    for (std::size_t i = 0; i < offerList.size() && i < 2; ++i)
        if (Offer* o = offerList[i].get()) o->SetActive(true);
}

void Offers::OnMoreOffersButtonClick() {
    // Starts where Start left off: with five offers, indexes 0 and 1 already show and 2 to 4
    // follow here.
    for (std::size_t i = 2; i < offerList.size(); ++i)
        if (Offer* o = offerList[i].get()) o->SetActive(true);
    if (Engine::GameObject* more = moreOffersButton.get()) more->SetActive(false);
}

void Offers::OnDisable() {
    for (std::size_t i = 3; i < offerList.size(); ++i)
        if (Offer* o = offerList[i].get()) o->SetActive(false);
    if (Engine::GameObject* more = moreOffersButton.get()) more->SetActive(true);
}

}  // namespace Orvyn::CoreGame::Economy
