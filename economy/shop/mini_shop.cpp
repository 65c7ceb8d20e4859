#include "economy/shop/mini_shop.h"

#include "economy/shop/i_shop_analytics_handler.h"
#include "engine/core/log.h"
#include "ui/gift_box/i_top_view.h"

namespace Orvyn::CoreGame::Economy {

void MiniShop::ShowView() {
    BaseView::ShowView();
    if (auto* top = FindOne<UI::ITopView>()) {
        const Engine::Canvas* canvas = _canvas.get();
        top->SetCanvasLayer((canvas ? canvas->sortingOrder() : 0) + kTopBarOrderAbove, true);
        top->SetTopBarButtons(false, false, false, false, true);
        top->SetTopBarPlusButtons(false, false, false, false);
        top->ShowTopBar(nullptr);
    }
}

void MiniShop::HideView() {
    if (auto* top = FindOne<UI::ITopView>()) top->ResetCanvasLayer();
    BaseView::HideView();
}

void MiniShop::TriggerShopOpenEvent(const std::string& location) {
    ShopOpenLocation = location;
    if (auto* events = FindOne<IShopAnalyticsHandler>()) events->MiniShop_Open(location);
}

}  // namespace Orvyn::CoreGame::Economy
