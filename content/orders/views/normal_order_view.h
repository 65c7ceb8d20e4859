#pragma once

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class OrderCompleteAnimation;

// The card of one of the level's own orders. Its complete button locks input, plays the serve's
// sound and forwards the tap to the level manager's Serve; the card hears its own serve on
// onServed: the items leave the board and fly into the card, the card completes and the
// customer walks out; then input comes back and the card goes.
class NormalOrderView : public BaseOrderView {
public:
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderRewardContainer> _orderRewardView;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;

    void Init(OrderSystem::OrderPtr shown) override;
    void SetRewardView() override;
    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override {}
    void OnCompleteClicked() override;

    // The card's part of its order's serve, once the serve was recorded and paid.
    void OnServed();
    void PlayItemsForAnimation();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();

private:
    bool _hearsServes = false;
};

}  // namespace Orvyn::CoreGame
