/*
 * Turns an order into a card: GenerateOrder finds the template for the order's kind, copies it
 * under parentTransform and binds the copy to the order.
 */
#include "content/orders/views/order_view_factory.h"

#include <string>

#include "content/orders/views/base_order_view.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

Engine::Prefab OrderViewFactory::GetOrderView(Orvyn::OrderType orderType) const {
    // The first entry of a kind wins, so appending another entry for a kind already listed has no
    // effect.
    for (const auto& data : orderViewDataList)
        if (data.orderType == orderType) return data.orderView;
    return {};
}

BaseOrderView* OrderViewFactory::GenerateOrder(const OrderSystem::OrderPtr& order) const {
    // A missing order gives no card and no log line, unlike the two failures below; callers must
    // expect null in all three cases.
    if (!order) return nullptr;
    const Engine::Prefab prefab = GetOrderView(order->OrderType());
    if (!prefab) {
        Engine::Log::Error("OrderViewFactory: no card template for order " + order->OrderId() + " of kind " +
                           std::to_string(static_cast<int>(order->OrderType())));
        return nullptr;
    }
    auto* view = Engine::Instantiate<BaseOrderView>(prefab, parentTransform.get(), false);
    if (!view) {
        Engine::Log::Error("OrderViewFactory: the card template of order " + order->OrderId() + " has no card");
        return nullptr;
    }
    view->Init(order);
    return view;
}

}  // namespace Orvyn::CoreGame
