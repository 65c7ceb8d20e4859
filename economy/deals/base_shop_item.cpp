/*
 * Shows one daily deal slot per item and sells it, with a shared base and a subclass for each way
 * of paying. An item keeps just the handler and a slot index and looks up the deal and its stock
 * when needed, so a sale or redraw is seen at the next read. SetView() has to run first, as it
 * stores the slot and wires the button. A completed payment ends in Grant(), which takes the
 * stock, redraws, gives the reward and reports the sale; the advert item shows its advert before
 * that.
 */
#include "economy/deals/base_shop_item.h"

#include "board/guidance/i_info_popup_handler.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/deals/deal_view_support.h"
#include "economy/deals/i_deal_analytics_handler.h"
#include "economy/shop/currency_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/buttons/purchase_button_picker.h"
#include "purchases/iap/seller_grant.h"
#include "purchases/purchase_data/currency_purchase_data_so.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "ui/guards/buffering_screen.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame::DailyDeals {

namespace {

constexpr const char* kPurchaseItemId = "Daily Deal Purchase";

IDealAnalyticsHandler* DealEvents(const KestrunFramework::CustomBehaviour& from) {
    return from.FindOne<IDealAnalyticsHandler>();
}

// These words fill the error text in SetView(), as in "is paid as a store purchase".
std::string KindName(PurchaseType type) {
    switch (type) {
        case PurchaseType::Free: return "free";
        case PurchaseType::Ad: return "advert";
        case PurchaseType::Currency: return "currency";
        case PurchaseType::IAP: return "store";
        default: return "no";
    }
}

}  // namespace

// Returns nullptr without a handler or for a slot outside the list. The pointer leads into the
// handler's vector, so look it up again after anything that may redraw the deals.
const DailyDealInfo* BaseShopItem::Deal() const {
    const DailyDealsDataHandler* handler = _handler.get();
    if (!handler || _slotIndex < 0 || static_cast<std::size_t>(_slotIndex) >= handler->currentDealsInfo.size()) return nullptr;
    return &handler->currentDealsInfo[static_cast<std::size_t>(_slotIndex)];
}

// Checks its own list's size, because the deals and the player records are separate vectors.
const DealPlayerData* BaseShopItem::Record() const {
    const DailyDealsDataHandler* handler = _handler.get();
    if (!handler || _slotIndex < 0 || static_cast<std::size_t>(_slotIndex) >= handler->dealPlayerDatas.size()) return nullptr;
    return &handler->dealPlayerDatas[static_cast<std::size_t>(_slotIndex)];
}

std::string BaseShopItem::GetRewardItemId() const {
    const DailyDealInfo* deal = Deal();
    return deal ? deal->rewardData.rewardId.stringId : std::string();
}

bool BaseShopItem::CanSell() const {
    const DailyDealInfo* deal = Deal();
    if (!deal) return false;
    const CommonPurchaseSystem::PurchaseDataRef& data = deal->purchaseDataSO;
    const PurchaseType kind = PaymentKind();
    // Empty purchase data is fine where nothing has to be priced. A free item with none can sell,
    // a currency item with none cannot, and neither can a currency item whose deal carries store
    // data.
    if (data.Empty()) return kind == PurchaseType::Free || kind == PurchaseType::Ad;
    return data.Type() == kind;
}

void BaseShopItem::SetView(DailyDealsDataHandler* handler, int slotIndex) {
    if (Engine::Button* info = _infoButton.get()) info->gameObject()->SetActive(true);
    if (Engine::Text* text = _remainStockText.get()) text->gameObject()->SetActive(true);
    // Both fields must be set before the check below, since Deal() and CanSell() read them.
    _handler = handler;
    _slotIndex = slotIndex;
    // A mismatch is logged here, at binding, and not on each refresh. An empty slot gives no deal
    // and so no error.
    if (const DailyDealInfo* deal = Deal(); deal && !CanSell()) {
        const CommonPurchaseSystem::PurchaseDataRef& data = deal->purchaseDataSO;
        const std::string held = data.get()
                                     ? "is paid as a " + KindName(data.Type()) + " purchase (" + data.Describe() + ")"
                                     : "names no purchase data that loads (" + data.Describe() + ")";
        Engine::Log::Error("[BaseShopItem] The deal \"" + deal->dealId + "\" of slot " + std::to_string(slotIndex) +
                           " " + held + " where a " + KindName(PaymentKind()) + " purchase is needed; it is not sold");
    }
    ShowRewardSprite(*this, _itemImage.get(), GetRewardItemId());
    RefreshView();
}

void BaseShopItem::RefreshView() {
    const DealPlayerData* record = Record();
    // A missing record counts as stock 0, which shows the out-of-stock button.
    const std::int32_t stock = record ? record->remainStock : 0;
    ShowRemainStock(_remainStockText.get(), stock);
    // One of the two buttons: the item's own while it sells, else the out-of-stock one.
    const bool open = stock >= 1 && CanSell();
    CommonPurchaseSystem::ShowPurchaseButton({_basePurchaseButton, _outOfStockGO},
                                             open ? PaymentKind() : PurchaseType::None);
}

Persistence::CurrencyEarnType BaseShopItem::EarnType() const {
    switch (purchaseType) {
        case PurchaseType::Ad:
        case PurchaseType::Currency: return Persistence::CurrencyEarnType::PaidEarn;
        case PurchaseType::IAP: return Persistence::CurrencyEarnType::IapEarn;
        default: return Persistence::CurrencyEarnType::FreeEarn;
    }
}

// AdBasedShopItem overrides this to put the advert before the grant.
void BaseShopItem::OnSuccessAction() { Grant(); }

void BaseShopItem::Grant() {
    DailyDealsDataHandler* handler = _handler.get();
    const DailyDealInfo* deal = Deal();
    // A tap that arrives after the last unit went (or after a redraw emptied the slot or put a
    // deal there that cannot be sold) sells nothing.
    if (!handler || !deal || !CanSell() || !handler->UseStock(_slotIndex)) {
        RefreshView();
        return;
    }
    // Copied because the deal pointer leads into the handler's list, which later calls may change.
    const Foundation::RewardData reward = deal->rewardData;
    RefreshView();
    // The reward flies from the item's image, or from the item itself when no image is set.
    FlyPurchasedReward(*this, reward, _itemImage ? _itemImage->transform() : transform());
    if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
        rewards->AddRewardValue(reward, false, EarnType());
        auto* analytics = FindOne<Foundation::AnalyticsManager>();
        if (analytics && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", kPurchaseItemId);
    }
    TriggerAnalyticsEvent();
}

void BaseShopItem::OnInfoButtonClick() {
    if (auto* popup = FindOne<IInfoPopupHandler>()) popup->ShowPopup(GetRewardItemId(), "BaseShopItem");
    UI::PlayClickSound(*this);
}

void FreeShopItem::SetView(DailyDealsDataHandler* handler, int slotIndex) {
    // The base call comes first, as it stores the handler and slot that the button's callback
    // relies on.
    BaseShopItem::SetView(handler, slotIndex);
    if (CommonPurchaseSystem::FreePurchaseButton* button = _button.get())
        button->SetData(Engine::BindTo(this, &FreeShopItem::OnSuccessAction));
}

void FreeShopItem::TriggerAnalyticsEvent() {
    if (auto* events = DealEvents(*this)) events->DailyDeal_Purchase("Free", GetRewardItemId(), DealCoreLevel(*this));
}

void AdBasedShopItem::SetView(DailyDealsDataHandler* handler, int slotIndex) {
    BaseShopItem::SetView(handler, slotIndex);
    if (CommonPurchaseSystem::AdBasedPurchaseButton* button = _button.get())
        button->SetData(Engine::BindTo(this, &AdBasedShopItem::OnSuccessAction));
}

void AdBasedShopItem::OnSuccessAction() {
    // For this item the method runs at the tap, not after payment. The click is counted before the
    // readiness check, so taps that find no advert are included.
    CountAdButtonClick(*this, kAdViewName);
    if (!IsRewardedAdLoaded(*this)) {
        Engine::Log::Info("AdBasedShopItem: no rewarded advert is ready; the deal keeps its stock");
        ShowNoAdAvailablePopup(*this);
        return;
    }
    // Shown before the connection check, whose answer may come later.
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    auto request = Engine::BindTo(this, [this] {
        // Grant() is passed directly: OnSuccessAction() is overridden here and would start another
        // advert instead of giving the reward.
        ShowDealAdvert(*this, rewardAdPlaceType, Engine::BindTo(this, &AdBasedShopItem::Grant), nullptr);
        // The attempt is reported once the advert has been requested, whether or not it ends in a
        // reward.
        if (auto* events = DealEvents(*this)) events->DailyDeal_AdAttempt(GetRewardItemId(), DealCoreLevel(*this));
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(request);
    else
        request();
}

void AdBasedShopItem::TriggerAnalyticsEvent() {
    // Grant() calls this after a unit was taken, so a refused grant reports no success.
    if (auto* events = DealEvents(*this)) {
        events->DailyDeal_Purchase("Ad", GetRewardItemId(), DealCoreLevel(*this));
        events->DailyDeal_AdSuccess(GetRewardItemId(), DealCoreLevel(*this));
    }
}

void CurrencyBasedShopItem::SetView(DailyDealsDataHandler* handler, int slotIndex) {
    BaseShopItem::SetView(handler, slotIndex);
    const DailyDealInfo* deal = Deal();
    const auto* price = deal ? deal->purchaseDataSO.As<CommonPurchaseSystem::CurrencyPurchaseDataSO>() : nullptr;
    CommonPurchaseSystem::CurrencyBasedPurchaseButton* button = _button.get();
    // Without a price the button stays hidden (the binding said why).
    if (!price || !button) return;
    // The condition looks up the deal and record again when it is asked, so it follows stock
    // changes made after binding. The price and reward are read here, so a redraw needs a new
    // SetView().
    button->SetData(price->currencyData, Engine::BindTo(this, &CurrencyBasedShopItem::OnSuccessAction), nullptr,
                    Engine::BindTo(this, [this] { return CanSell() && Record() && Record()->IsDealPurchasable(); }));
    button->PayThrough(Economy::PaymentFor(*this, {Economy::PurchaseEvent::kDailyDeal,
                                                   deal->rewardData.rewardId.stringId,
                                                   price->currencyData,
                                                   {deal->rewardData}}));
}

void IAPBasedShopItem::SetView(DailyDealsDataHandler* handler, int slotIndex) {
    BaseShopItem::SetView(handler, slotIndex);
    const DailyDealInfo* deal = Deal();
    const auto* product = deal ? deal->purchaseDataSO.As<CommonPurchaseSystem::IAPPurchaseDataSO>() : nullptr;
    CommonPurchaseSystem::IAPBasedPurchaseButton* button = _button.get();
    if (!product || !button) return;
    const std::string productId = product->PackId();
    auto grant = Engine::BindTo(this, &IAPBasedShopItem::OnSuccessAction);
    // The button gets its copy before the callback is moved into the registration below; in the
    // reverse order it could receive an emptied one. Both routes lead to the same grant, which
    // takes stock each time it runs.
    button->SetData(productId, grant);
    IAP::RegisterSellerGrant(*this, productId, std::move(grant));
}

}  // namespace Orvyn::CoreGame::DailyDeals
