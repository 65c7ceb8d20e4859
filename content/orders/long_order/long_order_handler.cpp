#include "content/orders/long_order/long_order_handler.h"

#include <memory>

#include "board/grid/item_handler.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/order_completed_view.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/gifts/character_data_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

void LongOrderHandler::Init() {
    if (isInitialized) return;
    isInitialized = true;
    itemsToRemove.clear();
    const LongOrderManager* manager = Manager();
    if (manager && manager->IsLongOrderAvailable())
        _orders.push_back(std::make_shared<LongOrder>(manager->CurrentOrderData()->orderData));
    auto* strip = FindOne<IGameOrderView>();
    for (const OrderPtr& order : _orders) {
        if (strip) strip->GenerateOrderView(order);
        order->CheckForOrderAvailable();
    }
    if (strip) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

void LongOrderHandler::OnOrderServe(const std::string& orderId) {
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
        if ((*it)->OrderId() != orderId) continue;
        const OrderPtr order = *it;
        order->OrderServe();
        std::erase(_orders, order);
        break;
    }
    CacheCategoryIdForRemove();
}

void LongOrderHandler::OrderServeAnimationComplete(NeighbourAction serveOrder) {
    if (auto* analytics = TessaraSdkAnalyticsHandler()) analytics->OnPopupOpenInCoreGame(false);
    if (auto* completed = FindOne<OrderCompletedView>()) {
        completed->ShowView(std::move(serveOrder));
        return;
    }
    // Without the popup the serve still has to end, or the card and input would stay locked.
    CompleteAtOnce(serveOrder);
}

void LongOrderHandler::CacheCategoryIdForRemove() {
    itemsToRemove.clear();
    if (const LongOrderManager* manager = Manager())
        if (const LongOrderConfigData* current = manager->CurrentOrderData())
            itemsToRemove = {current->orderCategoryId.stringId, current->sourceCategoryId.stringId};
}

void LongOrderHandler::RemoveItemFromData() {
    auto* items = FindOne<ItemHandler>();
    auto* gifts = FindOne<Persistence::CharacterDataHandler>();
    auto* storage = FindOne<IGameStorageHandler>();
    for (const std::string& categoryId : itemsToRemove) {
        if (categoryId.empty()) continue;
        if (items) items->RemoveItemByCategoryId(categoryId);
        if (gifts) gifts->RemoveCategoryId(categoryId);
        if (storage) storage->RemoveCategoryId(categoryId);
    }
}

LongOrderManager* LongOrderHandler::Manager() const { return FindOne<LongOrderManager>(); }

}  // namespace Orvyn::CoreGame::OrderSystem
