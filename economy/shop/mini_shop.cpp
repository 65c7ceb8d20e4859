#include "economy/shop/mini_shop.h"

#include "analytics/events/economy_analytics_handlers.h"
#include "engine/core/log.h"
#include "gameflow/home/home_lookups.h"
#include "ui/gift_box/i_top_view.h"

namespace Orvyn::CoreGame::Economy {

void MiniShop::ShowView() {
    BaseView::ShowView();
    if (auto* top = Find<UI::ITopView>(*this)) {
        const Engine::Canvas* canvas = _canvas.get();
        top->SetCanvasLayer((canvas ? canvas->sortingOrder() : 0) + kTopBarOrderAbove, true);
        top->SetTopBarButtons(false, false, false, false, true);
        top->SetTopBarPlusButtons(false, false, false, false);
        top->ShowTopBar(nullptr);
    }
}

void MiniShop::HideView() {
    if (auto* top = Find<UI::ITopView>(*this)) top->ResetCanvasLayer();
    BaseView::HideView();
}

void MiniShop::TriggerShopOpenEvent(const std::string& location) {
    ShopOpenLocation = location;
    if (auto* events = Find<Analytics::PopUpAnalyticsHandler>(*this)) events->MiniShop_Open(location);
}

}  // namespace Orvyn::CoreGame::Economy
