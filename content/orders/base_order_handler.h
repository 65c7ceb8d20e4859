#pragma once

#include <string>
#include <vector>

#include "content/orders/base_order.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {
class ITessaraSdkAnalyticsHandler;
}

namespace Orvyn::CoreGame::OrderSystem {

// Owns the live orders of one kind and passes the board's changes on to them. Handlers append
// orders as they create them; only serving removes one.
class BaseOrderHandler : public KestrunFramework::CustomBehaviour {
public:
    // Builds the handler's orders and their cards.
    virtual void Init() = 0;
    // For handlers that add orders while the board is open.
    virtual void CheckForNewOrders() {}

    // A full evaluation of every order against the board.
    void RefreshOrderStatus();
    // Offers the count to every order (each is asked); true when one of them asks for the id
    // and the count is above 0.
    bool IsItemAvailable(const std::string& itemId, std::int32_t itemCount);
    bool IsItemAvailableInOrder(const std::string& itemId) const;
    // The missing ids of every order, in order, duplicates kept.
    std::vector<std::string> GetNotReadyOrderItemsList() const;
    // Every requested id, covered or not, each once, in order of first request.
    std::vector<std::string> GetOrderItemsList() const;
    std::string GetFirstNotReadyItem() const;
    // The record of the first order with exactly this id; null when none.
    const OrderData* GetOrderData(const std::string& orderId) const;

    const std::vector<OrderPtr>& Orders() const { return _orders; }

protected:
    Foundation::ITessaraSdkAnalyticsHandler* TessaraSdkAnalyticsHandler() const;

    std::vector<OrderPtr> _orders;
};

}  // namespace Orvyn::CoreGame::OrderSystem
