#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/orders/order_item.h"
#include "content/orders/order_state.h"
#include "content/orders/order_type.h"
#include "engine/core/signal.h"
#include "engine/json/ordered_map.h"

namespace Orvyn::CoreGame {
class ServableItemHandler;
class IGameOrderView;
}  // namespace Orvyn::CoreGame

namespace Orvyn::CoreGame::OrderSystem {

// One customer's request for a few board items. For each requested slot it keeps whether the
// board holds the item, derives the order's state from that and tells its view through
// onReady and onCompleted.
//
// Orders neither own nor reserve board items: each compares its slots with the whole count the
// registry has of an id, so two orders asking for one id both count the same item until a
// serve takes it off the board and the registry offers the lower count again.
//
// Plain objects of the main thread, shared between their handler and their view: a served
// order leaves its handler at once while its view still animates it.
class BaseOrder {
public:
    explicit BaseOrder(OrderData data);
    virtual ~BaseOrder() = default;
    BaseOrder(const BaseOrder&) = delete;
    BaseOrder& operator=(const BaseOrder&) = delete;

    // Whether the order is complete, raised as its state changes. A card listens with itself as
    // owner (`order->onReady.Add(this, ...)`), so a destroyed card is never called.
    Engine::OwnedSignal<BaseOrder, bool> onReady;
    // The order is served; raised by OrderServe.
    Engine::OwnedSignal<BaseOrder> onCompleted;

    // One slot per requested id, in request order; an id asked twice has two slots.
    std::vector<OrderItem> orderItems;
    // Never changed by the order.
    const OrderData orderData;

    virtual Orvyn::OrderType OrderType() const { return Orvyn::OrderType::None; }
    OrderSystem::OrderState OrderState() const { return _orderState; }
    const std::string& OrderId() const { return orderData.orderId; }
    bool IsReadyToServe() const { return _isOrderReady; }

    // The board holds itemCount items of itemId. False, with nothing done, for an id the order
    // does not ask for; otherwise whether the count is above 0.
    virtual bool IsItemAvailable(const std::string& itemId, std::int32_t itemCount);
    // Offers each requested id its count from the registry, and marks the ids it answered
    // for as wanted.
    virtual void CheckForOrderAvailable();
    // Tells the view the order is served; the handler removes it, the board is not touched.
    virtual void OrderServe();
    // Whether every slot is covered; tells the view when that changes and re-sorts the strip.
    virtual bool IsAllItemReadyToServe();

    void UpdateOrderState(bool isStateChanged);
    // Stores the state and tells the view whether it is a complete one.
    void SetOrderState(OrderSystem::OrderState newState);
    bool IsItemAvailableInOrder(const std::string& itemId) const;

    // Ids of the slots not covered, in slot order, duplicates kept.
    std::vector<std::string> GetNotReadyItems() const;
    // The first uncovered slot's id, or "" when all are covered.
    std::string GetFirstNotReadyItem() const;

protected:
    // The main board's registry and strip; the side boards' orders look up their own.
    virtual ServableItemHandler* FindServableItemHandler() const;
    virtual IGameOrderView* FindGameOrderView() const;

    void SetOrderItems();
    void ArrangeStrip() const;
    bool AllReady() const;
    bool AnyReady() const;

    // The slot indices of each id, ids in order of first request.
    Engine::OrderedMap<std::string, std::vector<std::size_t>> _orderItemDict;
    bool _isOrderReady = false;

private:
    OrderSystem::OrderState _orderState = OrderSystem::OrderState::None;
};

using OrderPtr = std::shared_ptr<BaseOrder>;

// A level order of the main board.
class NormalOrder final : public BaseOrder {
public:
    using BaseOrder::BaseOrder;
    Orvyn::OrderType OrderType() const override { return Orvyn::OrderType::Normal; }
};

}  // namespace Orvyn::CoreGame::OrderSystem
