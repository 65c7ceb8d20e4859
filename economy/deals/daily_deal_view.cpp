/*
 * Shows the handler's deals by binding item i to slot i and runs the countdown to the next day.
 * When the countdown ends, the handler redraws and calls ResetView, which starts the countdown for
 * the following midnight.
 */
#include "economy/deals/daily_deal_view.h"

#include "economy/deals/daily_deals_data_handler.h"
#include "economy/deals/deal_view_support.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::CoreGame::DailyDeals {

void DailyDealView::OnEnable() {
    // Binding and countdown are set up on the first enable only; later enables just go through
    // CountAdView.
    if (!initialised_) Init();
    CountAdView(*this, kAdViewName);
}

void DailyDealView::Init() {
    initialised_ = true;
    StartCountdown();
    ShowView();
}

void DailyDealView::StartCountdown() {
    RemainingTimerClock* clock = _remainingTimerClock.get();
    if (!clock) return;
    const Engine::Ref<DailyDealsDataHandler> handler = _handler;
    // The end is the start of tomorrow's date: set at 22:30, it is 90 minutes away. The handler is
    // looked up when the time comes, so without one nothing is redrawn.
    clock->SetEndTime(Foundation::CustomeTimer::GetCurrentTime().Date().AddDays(1), [handler] {
        if (DailyDealsDataHandler* deals = handler.get()) deals->RefreshAllData();
    });
    clock->StartTimer();
}

void DailyDealView::ShowView() {
    DailyDealsDataHandler* handler = _handler.get();
    if (!handler) return;
    for (std::size_t i = 0; i < handler->currentDealsInfo.size() && i < baseShopItems.size(); ++i) {
        BaseShopItem* item = baseShopItems[i].get();
        // A locked slot's item is neither bound nor activated.
        if (!item || !handler->IsDealUnlock(static_cast<int>(i))) continue;
        item->SetView(handler, static_cast<int>(i));
        item->gameObject()->SetActive(true);
    }
}

void DailyDealView::ResetView() {
    StartCountdown();
    DailyDealsDataHandler* handler = _handler.get();
    if (!handler) return;
    for (std::size_t i = 0; i < handler->currentDealsInfo.size() && i < baseShopItems.size(); ++i)
        if (BaseShopItem* item = baseShopItems[i].get()) item->SetView(handler, static_cast<int>(i));
}

bool DailyDealView::IsAvailable() const {
    const Economy::OpenFeature* gate = _openFeature.get();
    // A section without a gate counts as available.
    return !gate || gate->CanSetToAvailable();
}

}  // namespace Orvyn::CoreGame::DailyDeals
