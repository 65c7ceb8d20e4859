#pragma once

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Orvyn::CoreGame {

class OrderCompleteAnimation;

// The card of a welcome-back order. Its serve goes through the level manager's Serve, which has
// the order's own handler pay it and counts nothing towards the level; the card then plays the
// flights and the customer's leaving without locking input.
class WelcomeBackOrderView : public BaseOrderView {
public:
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderRewardContainer> _orderRewardView;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;
    // The order id, for development and QA builds only.
    Engine::Ref<Engine::Text> _orderTypeText;

    void Init(OrderSystem::OrderPtr shown) override;
    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override {}
    void SetRewardView() override;
    void OnCompleteClicked() override;

    void SetOrderTypeText(const std::string& orderId);
    void PlayItemsForAnimation();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();
};

}  // namespace Orvyn::CoreGame
