#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/orders/views/order_reward_item_view.h"
#include "contracts/neighbours/order_extra_services.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::CoreGame::OrderSystem {
class BaseOrder;
}

namespace Orvyn::CoreGame {

// The reward row of an order card: the order's own rewards, one per slot of the template, and
// the extras that running live events put on the merge board's orders, each kept in step with
// its event's start and end. A template without an extra's view never shows that extra.
class OrderRewardContainer : public KestrunFramework::CustomBehaviour {
public:
    // The views filled for the current order, in row order: the own rewards, then the
    // multi-stage and dig board views when they show.
    std::vector<Engine::Ref<OrderRewardItemView>> activateRewardViews;
    std::vector<Engine::Ref<OrderRewardItemView>> _rewardViews;
    Engine::Ref<OrderRewardItemView> _dogRescueReward;
    Engine::Ref<OrderRewardItemView> slotMachineReward;
    Engine::Ref<OrderRewardItemView> diceRollReward;
    Engine::Ref<OrderRewardItemView> _msbRewardView;
    Engine::Ref<OrderRewardItemView> _mineBoardRewardView;
    // The rave reviews' smileys on the order.
    Engine::Ref<UI::RewardItemView> _smileyReward;

    void SetView(std::shared_ptr<OrderSystem::BaseOrder> shown);
    // Fills the slots in order; rewards beyond the slot count are not shown.
    void SetOrderRewards();
    void SetDogRescueReward();
    void SetSlotMachineReward();
    void SetDiceRollReward();
    void SetMSBReward();
    void SetMineBoardReward();
    void HideAllOrderRewardView();
    void HideDogRescueReward();
    void OnSlotMachineEventEnd();
    void OnDiceRollEventEnd();
    void HideMSBRewardView();
    void HideMineBoardRewardView();
    // Raised for every order when smileys are handed out; only the shown order's row reacts.
    void SetSmileyReward(const std::string& orderId, std::int32_t smileyCount);
    // Where the smileys fly from while they show; none otherwise.
    Engine::Transform* GetSmileyRewardTransform() const;

    void OnEnable() override;
    void OnDestroy() override;

private:
    // Shows what the event puts on the shown order; whether it put anything.
    bool ShowExtra(const Engine::Ref<OrderRewardItemView>& view, const IOrderExtraSource* source);
    static void HideExtra(const Engine::Ref<OrderRewardItemView>& view);
    // Each activation replaces the row's earlier listener with the event (one key per row).
    void Subscribe(IOrderExtraSource* source, void (OrderRewardContainer::*onStart)(),
                   void (OrderRewardContainer::*onEnd)());
    void Unsubscribe();

    std::shared_ptr<OrderSystem::BaseOrder> order;
    // The events this row listens to, each with its component: a row going with its board may
    // no longer find them in the library, and an event that keeps its listeners would keep the
    // row's for good.
    std::vector<std::pair<Engine::Ref<Engine::Object>, IOrderExtraSource*>> subscribed_;
};

}  // namespace Orvyn::CoreGame
