#pragma once

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class OrderCompleteAnimation;

// The card of one of the level's own orders. Its complete button serves the order: input is
// locked, the handler hears of it (and pays), the items leave the board and fly into the
// card, the card completes and the customer walks out; then input comes back and the card goes.
class NormalOrderView : public BaseOrderView {
public:
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderRewardContainer> _orderRewardView;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;

    void SetRewardView() override;
    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override {}
    void OnCompleteClicked() override;

    void PlayItemsForAnimation();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();
};

}  // namespace Orvyn::CoreGame
