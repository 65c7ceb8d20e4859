/*
 * Raises the top bar over the mini shop while it is open and gives it back on closing.
 */
#include "economy/shop/mini_shop.h"

#include "economy/shop/i_shop_analytics_handler.h"
#include "engine/core/log.h"
#include "ui/gift_box/i_top_view.h"

namespace Orvyn::CoreGame::Economy {

void MiniShop::ShowView() {
    BaseView::ShowView();
    // Its hide only takes the bar's layer back: the counters stay as the shop left them.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.above = kTopBarOrderAbove,
                               .counters = UI::TopBarCounters{false, false, false, false, true},
                               .restoreCounters = false,
                               .restorePlusButtons = false,
                               .showOnRestore = false});
}

void MiniShop::HideView() {
    // Both ways of hiding restore the bar before the base view hides; leaving it out of either
    // would keep the bar raised after the shop is gone.
    topBar_.Restore();
    BaseView::HideView();
}

void MiniShop::HideWithoutFx() {
    topBar_.Restore();
    BaseView::HideWithoutFx();
}

void MiniShop::TriggerShopOpenEvent(const std::string& location) {
    // Kept even when no analytics handler is found.
    ShopOpenLocation = location;
    if (auto* events = FindOne<IShopAnalyticsHandler>()) events->MiniShop_Open(location);
}

}  // namespace Orvyn::CoreGame::Economy
