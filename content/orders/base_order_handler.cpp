/*
 * Passes board counts to a list of orders and gathers answers from them. The two calls that can
 * change orders walk a copy of the list, since callbacks may alter the original. The queries read
 * the live list and follow its order, so the position of an order decides which one answers first.
 */
#include "content/orders/base_order_handler.h"

#include <algorithm>

#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

void BaseOrderHandler::RefreshOrderStatus() {
    // A card's callback may serve or add orders; walk what was there when the pass began.
    const std::vector<OrderPtr> orders = _orders;
    for (const OrderPtr& order : orders) order->CheckForOrderAvailable();
}

bool BaseOrderHandler::IsItemAvailable(const std::string& itemId, std::int32_t itemCount) {
    // The copied shared pointers also keep an order alive if it is served during the pass. One
    // added meanwhile is not asked until the next offer.
    const std::vector<OrderPtr> orders = _orders;
    bool any = false;
    // The call stands left of the ||, so an earlier true does not skip the remaining orders.
    for (const OrderPtr& order : orders) any = order->IsItemAvailable(itemId, itemCount) || any;
    return any;
}

bool BaseOrderHandler::IsItemAvailableInOrder(const std::string& itemId) const {
    return std::any_of(_orders.begin(), _orders.end(),
                       [&](const OrderPtr& order) { return order->IsItemAvailableInOrder(itemId); });
}

std::vector<std::string> BaseOrderHandler::GetNotReadyOrderItemsList() const {
    std::vector<std::string> ids;
    for (const OrderPtr& order : _orders) {
        std::vector<std::string> missing = order->GetNotReadyItems();
        ids.insert(ids.end(), missing.begin(), missing.end());
    }
    return ids;
}

std::vector<std::string> BaseOrderHandler::GetOrderItemsList() const {
    std::vector<std::string> ids;
    for (const OrderPtr& order : _orders)
        for (const OrderItem& item : order->orderItems)
            if (std::find(ids.begin(), ids.end(), item.itemId) == ids.end()) ids.push_back(item.itemId);
    return ids;
}

std::string BaseOrderHandler::GetFirstNotReadyItem() const {
    // An empty id means the order has nothing missing, so the search moves on.
    for (const OrderPtr& order : _orders)
        if (std::string id = order->GetFirstNotReadyItem(); !id.empty()) return id;
    return {};
}

const OrderData* BaseOrderHandler::GetOrderData(const std::string& orderId) const {
    for (const OrderPtr& order : _orders)
        if (order->OrderId() == orderId) return &order->orderData;
    return nullptr;
}

Foundation::ITessaraSdkAnalyticsHandler* BaseOrderHandler::TessaraSdkAnalyticsHandler() const {
    return FindOne<Foundation::ITessaraSdkAnalyticsHandler>();
}

}  // namespace Orvyn::CoreGame::OrderSystem
