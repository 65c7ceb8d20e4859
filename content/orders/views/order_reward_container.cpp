#include "content/orders/views/order_reward_container.h"

#include <algorithm>
#include <utility>

#include "content/orders/base_order.h"

namespace Orvyn::CoreGame {

void OrderRewardContainer::SetView(std::shared_ptr<OrderSystem::BaseOrder> shown) {
    order = std::move(shown);
    SetOrderRewards();
}

void OrderRewardContainer::SetOrderRewards() {
    HideAllOrderRewardView();
    if (!order) return;
    const auto& rewards = order->orderData.rewardDatas;
    const std::size_t count = std::min(rewards.size(), _rewardViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!_rewardViews[i]) continue;
        _rewardViews[i]->SetView(rewards[i]);
        activateRewardViews.push_back(_rewardViews[i]);
    }
}

void OrderRewardContainer::HideAllOrderRewardView() {
    activateRewardViews.clear();
    for (const auto& view : _rewardViews)
        if (view) view->HideView();
}

}  // namespace Orvyn::CoreGame
