#pragma once

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::CoreGame {
class OrderCompleteAnimation;
}

namespace Orvyn::CoreGame::OrderSystem {

// The card of pool party's milestone order in the board's strip: the level card's customer and
// items with the milestone's countdown. Serving it goes through the level manager's Serve (the
// race advances there); its items fly into the card and the customer walks out, then the
// manager opens the race screen or refreshes the icon. When the countdown runs out the order
// leaves the board and the customer walks out unserved.
class PoolPartyOrderView : public BaseOrderView {
public:
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderRewardContainer> _orderRewardView;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<UI::UIPerfectFill> _timerProgress;

    void Init(OrderPtr shown) override;
    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override {}
    void SetRewardView() override;
    void OnCompleteClicked() override;
    void OnDisable() override;

    void StartTimer();
    void StopTimer();
    void UpdateTimerUI(double remainingSeconds);
    void OnOrderTimeUp();
    // A tap on the card opens the race screen.
    void OnOrderButtonClick();
    float TotalOrderSeconds() const { return _totalOrderSeconds; }
    bool IsTimerRunning() const { return _timer.IsRunning(); }

private:
    void OnServed();
    void PlayItemsForAnimation();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();
    void LeaveStrip();
    double RemainingSeconds() const;
    Engine::Routine Timer();

    Engine::Coroutine _timer;
    float _totalOrderSeconds = 1;
    bool _hearsServes = false;
};

}  // namespace Orvyn::CoreGame::OrderSystem
