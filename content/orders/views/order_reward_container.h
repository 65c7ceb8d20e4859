#pragma once

#include <memory>
#include <vector>

#include "content/orders/views/order_reward_item_view.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::CoreGame::OrderSystem {
class BaseOrder;
}

namespace Orvyn::CoreGame {

// The reward row of an order card: the order's own rewards, one per slot of the template.
// The live events' extras get slots of their own when those events arrive; a template
// without such a slot never shows that extra.
class OrderRewardContainer : public Engine::Behaviour {
public:
    // The views filled for the current order, in row order.
    std::vector<Engine::Ref<OrderRewardItemView>> activateRewardViews;
    std::vector<Engine::Ref<OrderRewardItemView>> _rewardViews;

    void SetView(std::shared_ptr<OrderSystem::BaseOrder> shown);
    // Fills the slots in order; rewards beyond the slot count are not shown.
    void SetOrderRewards();
    void HideAllOrderRewardView();

private:
    std::shared_ptr<OrderSystem::BaseOrder> order;
};

}  // namespace Orvyn::CoreGame
