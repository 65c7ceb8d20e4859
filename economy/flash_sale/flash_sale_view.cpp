/*
 * Shows the flash-sale section from the handler's two parallel lists: currentDealsInfo gives the
 * picture, price and reward, flashSalePlayerData the stock left. ShowView fills the section and
 * starts the countdown, while ResetView does the same with an animation for a section already on.
 * A purchase runs from an item's button through OnSuccessAction to PurchaseDeal; a redraw for gems
 * or an advert ends in RefreshAllData. Items keep just the handler and a position, so they read
 * the live lists and check the position before each use.
 */
#include "economy/flash_sale/flash_sale_view.h"

#include <algorithm>

#include "board/guidance/i_info_popup_handler.h"
#include "economy/deals/deal_view_support.h"
#include "economy/deals/i_deal_analytics_handler.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/shop/currency_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/connectivity/internet_checker.h"
#include "purchases/buttons/purchase_button_picker.h"
#include "ui/guards/buffering_screen.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame::DailyDeals {

// ---- FlashSaleShopItem ----

std::int32_t FlashSaleShopItem::RemainStock() const {
    const FlashSaleHandler* handler = _handler.get();
    // No handler or a position past the saved list counts as no stock, which makes RefreshView
    // show the out-of-stock button.
    if (!handler || _index >= handler->flashSalePlayerData.flashSaleDealInfos.size()) return 0;
    return handler->flashSalePlayerData.flashSaleDealInfos[_index].stock;
}

void FlashSaleShopItem::SetView(FlashSaleHandler* handler, std::size_t index) {
    _handler = handler;
    _index = index;
    if (!handler || index >= handler->currentDealsInfo.size()) return;
    const FlashSaleDealInfo& deal = handler->currentDealsInfo[index];
    ShowRewardSprite(*this, _itemImage.get(), deal.rewardData.rewardId.stringId);
    RefreshView();
    if (CommonPurchaseSystem::CurrencyBasedPurchaseButton* button = _currencyBasedPurchaseButton.get()) {
        // The last callable reads the stock when it is called, not when it is bound, so units sold
        // since SetView are counted.
        button->SetData(deal.purchaseData, Engine::BindTo(this, &FlashSaleShopItem::OnSuccessAction), nullptr,
                        Engine::BindTo(this, [this] { return RemainStock() > 0; }));
    button->PayThrough(Economy::PaymentFor(*this, {Economy::PurchaseEvent::kFlashSale,
                                                       deal.rewardData.rewardId.stringId,
                                                       deal.purchaseData,
                                                       {deal.rewardData}}));
    }
}

void FlashSaleShopItem::RefreshView() {
    const std::int32_t stock = RemainStock();
    ShowRemainStock(_remainStockText.get(), stock);
    CommonPurchaseSystem::ShowPurchaseButton(
        {_currencyBasedPurchaseButton, _outOfStockGO},
        stock >= 1 ? CommonPurchaseSystem::PurchaseType::Currency : CommonPurchaseSystem::PurchaseType::None);
}

void FlashSaleShopItem::OnSuccessAction() {
    FlashSaleHandler* handler = _handler.get();
    if (!handler || _index >= handler->currentDealsInfo.size()) return;
    // A copy, because the reward is still needed after PurchaseDeal: it stays the one that was
    // paid for even if the deal list changes during that call.
    const Foundation::RewardData reward = handler->currentDealsInfo[_index].rewardData;
    const bool sold = handler->PurchaseDeal(_index);
    RefreshView();
    // The reward flies only for a completed sale, after the stock text is up to date. Without a
    // picture it starts from the item itself.
    if (sold) FlyPurchasedReward(*this, reward, _itemImage ? _itemImage->transform() : transform());
}

void FlashSaleShopItem::OnInfoButtonClick() {
    const FlashSaleHandler* handler = _handler.get();
    if (handler && _index < handler->currentDealsInfo.size())
        if (auto* popup = FindOne<IInfoPopupHandler>())
            popup->ShowPopup(handler->currentDealsInfo[_index].rewardData.rewardId.stringId, "FlashSaleShopItem");
    UI::PlayClickSound(*this);
}

void FlashSaleShopItem::PlayItemRefreshAnimation(std::size_t index) {
    // An item that is not active in the hierarchy skips the animation; ResetView has already given
    // it the new data through SetView.
    if (gameObject()->activeInHierarchy()) StartCoroutine(RefreshAnimation(index));
}

Engine::Routine FlashSaleShopItem::RefreshAnimation(std::size_t index) {
    Engine::Transform* t = transform();
    // Each position starts 0.1 s after the one before. Item 3 waits 0.3 s, is folded at 0.45 s,
    // open again at 0.6 s, and begins its last scale tween at 0.95 s.
    co_await Engine::WaitForSeconds(0.1 * static_cast<double>(index));
    Engine::Tweens::ScaleX(t, 0.0f, 0.15f);
    co_await Engine::WaitForSeconds(0.15);
    // Called while the width is zero, so the change of picture is not seen. The position is read
    // again here, so a deal that changed during the waits is the one shown.
    SetView(_handler.get(), _index);
    Engine::Tweens::ScaleX(t, 1.0f, 0.15f);
    co_await Engine::WaitForSeconds(0.15);
    Engine::Tweens::PunchScale(t, Engine::Vector3(0.1f, 0.1f, 0.1f), 0.35f, 1, 1.0f);
    co_await Engine::WaitForSeconds(0.35);
    // Brings the item to a scale of exactly one, whatever the punch left behind.
    Engine::Tweens::Scale(t, 1.0f, 0.2f);
}

// ---- FlashSaleView ----

void FlashSaleView::ButtonClickAnimation(Engine::Transform* button) {
    if (!button) return;
    Engine::Tweens::ShakeScale(button, 0.35f, 0.3f, 10, 90.0f, true);
    // The shake ends where it began; the scale is put back to one afterwards in any case.
    Engine::Tweens::Scale(button, 1.0f, 0.2f).SetDelay(0.35f);
}


void FlashSaleView::OnEnable() {
    if (!shownOnce_) ShowView();
}

std::size_t FlashSaleView::GetVisibleDealCount() const {
    const FlashSaleHandler* handler = _handler.get();
    if (!handler) return 0;
    // The shortest list sets the limit, so a position below it is valid in all three. Six deals,
    // six saved copies and four shop items give 4.
    return std::min({handler->currentDealsInfo.size(), handler->flashSalePlayerData.flashSaleDealInfos.size(),
                     flashSaleShopItems.size()});
}

bool FlashSaleView::TryPrepareVisibleDeals() {
    const std::size_t visible = GetVisibleDealCount();
    // Runs over every shop item, not just the visible ones, so that items left from a longer draw
    // are switched off. With six items and four deals, positions 4 and 5 are hidden.
    for (std::size_t i = 0; i < flashSaleShopItems.size(); ++i)
        if (FlashSaleShopItem* item = flashSaleShopItems[i].get()) item->gameObject()->SetActive(i < visible);
    if (visible == 0) {
        gameObject()->SetActive(false);
        return false;
    }
    return true;
}

void FlashSaleView::SetRefreshTimerEndTime() {
    FlashSaleHandler* handler = _handler.get();
    RemainingTimerClock* clock = _remainingTimerClock.get();
    if (!handler || !clock) return;
    // Must come before IntervalInSeconds, which only returns the value this call last set.
    handler->SetRemainingHourToRefresh();
    // The clock's callback holds a Ref and asks it again at the end of the countdown, since the
    // handler may be gone by then.
    const Engine::Ref<FlashSaleHandler> sale(handler);
    clock->SetEndTime(Foundation::CustomeTimer::GetCurrentTime().AddSeconds(handler->IntervalInSeconds()), [sale] {
        if (FlashSaleHandler* h = sale.get()) h->RefreshIfDue();
    });
    clock->StartTimer();
}

void FlashSaleView::ShowView() {
    // Set before SetActive(true) below: activating the object can call OnEnable, which would enter
    // ShowView a second time if the flag were still false.
    shownOnce_ = true;
    FlashSaleHandler* handler = _handler.get();
    if (!handler) return;
    // A sale that unlocked since the start loads on first sight.
    if (!handler->IsLoaded() && handler->IsSystemUnlock()) handler->LoadData();
    // Comes after the late load, because the count depends on the loaded deals. With none to show,
    // the section stays hidden and no countdown is started.
    if (!TryPrepareVisibleDeals()) return;
    gameObject()->SetActive(true);
    SetRefreshTimerEndTime();
    for (std::size_t i = 0; i < GetVisibleDealCount(); ++i)
        if (FlashSaleShopItem* item = flashSaleShopItems[i].get()) item->SetView(handler, i);
    CheckForCostButton();
}

void FlashSaleView::ResetView() {
    FlashSaleHandler* handler = _handler.get();
    // Tests the section's own switch, not the hierarchy's: inside a closed shop it still gets
    // fresh data and a new countdown, and only the item animations are left out.
    if (!handler || !gameObject()->activeSelf()) return;
    if (!TryPrepareVisibleDeals()) return;
    SetRefreshTimerEndTime();
    for (std::size_t i = 0; i < GetVisibleDealCount(); ++i)
        if (FlashSaleShopItem* item = flashSaleShopItems[i].get()) {
            // The data at once (the stock and price the player can tap), the picture with the animation.
            item->SetView(handler, i);
            item->PlayItemRefreshAnimation(i);
        }
}

void FlashSaleView::CheckForCostButton() {
    if (CommonPurchaseSystem::AdBasedPurchaseButton* ad = _adButton.get()) {
        // Asked again on each call, since a watched advert may change the answer. The view is
        // counted only when the button is really shown.
        const bool available = IsAdAvailable(*this, AdLocation::FlashSale);
        ad->SetData(Engine::BindTo(this, &FlashSaleView::OnRefreshButtonClick));
        ad->SetActive(available);
        if (available) CountAdView(*this, kAdViewName);
    }
    FlashSaleHandler* handler = _handler.get();
    if (CommonPurchaseSystem::CurrencyBasedPurchaseButton* gems = _currencyButton.get(); gems && handler) {
        gems->SetData(handler->refreshCost, Engine::BindTo(this, &FlashSaleView::OnRefreshByGemButtonClick), nullptr);
    }
}

void FlashSaleView::OnRefreshByGemButtonClick() {
    FlashSaleHandler* handler = _handler.get();
    if (!handler) return;
    // The spend is reported from refreshCost, the same value CheckForCostButton gave the button as
    // its price.
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(handler->refreshCost, "Shop", "Flash Sale Refresh");
    if (auto* events = FindOne<IDealAnalyticsHandler>()) events->FlashSaleResetGem_Success(DealCoreLevel(*this));
    handler->RefreshAllData();
}

void FlashSaleView::OnRefreshButtonClick() {
    // Counted before the advert is checked, so a tap that finds no advert loaded counts as well.
    CountAdButtonClick(*this, kAdViewName);
    if (CommonPurchaseSystem::AdBasedPurchaseButton* ad = _adButton.get()) ButtonClickAnimation(ad->transform());
    if (!IsRewardedAdLoaded(*this)) {
        ShowNoAdAvailablePopup(*this);
        return;
    }
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    // The attempt event is sent when this request runs, not on the tap, so a tap that never gets
    // as far as asking for an advert is not reported as an attempt. With no InternetChecker in the
    // scene the request runs directly.
    auto request = Engine::BindTo(this, [this] {
        if (auto* events = FindOne<IDealAnalyticsHandler>())
            events->FlashSale_Refresh_AdAttempt(DealCoreLevel(*this));
        ShowDealAdvert(*this, RewardAdPlaceType::FLASH_SELL_REFRESH,
                       Engine::BindTo(this, &FlashSaleView::OnRefreshAdCompleted), nullptr);
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(request);
    else
        request();
}

void FlashSaleView::OnRefreshAdCompleted() {
    // The watched advert is counted first, so that CheckForCostButton decides about the button
    // with the new count. The redraw itself happens here, on completion, and not when the advert
    // is requested.
    CountDealAdvertWatched(*this, AdLocation::FlashSale);
    CheckForCostButton();
    if (FlashSaleHandler* handler = _handler.get()) handler->RefreshAllData();
    if (auto* events = FindOne<IDealAnalyticsHandler>()) events->FlashSale_Refresh_AdSuccess(DealCoreLevel(*this));
}

}  // namespace Orvyn::CoreGame::DailyDeals
