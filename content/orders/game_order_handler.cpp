#include "content/orders/game_order_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

void GameOrderHandler::Init() {
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers)
        if (handler) handler->Init();
}

void GameOrderHandler::OnServableItemUpdate() {
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers)
        if (handler) handler->RefreshOrderStatus();
}

bool GameOrderHandler::IsItemAvailable(const std::string& itemId, std::int32_t quantity) {
    bool any = false;
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers)
        if (handler) any = handler->IsItemAvailable(itemId, quantity) || any;
    if (IGameOrderView* strip = GameOrderView()) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
    return any;
}

bool GameOrderHandler::IsItemAvailableInOrder(const std::string& itemId) const {
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers)
        if (handler && handler->IsItemAvailableInOrder(itemId)) return true;
    return false;
}

std::vector<std::string> GameOrderHandler::GetNotReadyOrderItemsList() const {
    std::vector<std::string> ids;
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers) {
        if (!handler) continue;
        std::vector<std::string> missing = handler->GetNotReadyOrderItemsList();
        ids.insert(ids.end(), missing.begin(), missing.end());
    }
    return ids;
}

std::vector<std::string> GameOrderHandler::GetOrderItemsList() const { return GetNotReadyOrderItemsList(); }

std::string GameOrderHandler::GetFirstNotReadyItem() const {
    for (const Engine::Ref<BaseOrderHandler>& handler : _orderHandlers)
        if (handler)
            if (std::string id = handler->GetFirstNotReadyItem(); !id.empty()) return id;
    return {};
}

IGameOrderView* GameOrderHandler::GameOrderView() const { return FindOne<IGameOrderView>(); }

}  // namespace Orvyn::CoreGame::OrderSystem
