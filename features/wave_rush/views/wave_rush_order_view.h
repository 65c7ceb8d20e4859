#pragma once

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::CoreGame {
class OrderCompleteAnimation;
}

namespace Orvyn::CoreGame::OrderSystem {

// The card of wave rush's race order in the board's strip: the level card's customer and items
// with both racers' scores, the race countdown and a button to the race screen. Serving it goes
// through the level manager's Serve (ServeKind::WaveRush); its items fly into the card and the
// customer walks out, then the race screen opens and the next race order comes. When the race
// countdown runs out the card turns not ready and shows its time-up button; when the race is
// decided with the order still open (the bot finished first) the card leaves the strip at once.
class WaveRushOrderView : public BaseOrderView {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderRewardContainer> _orderRewardView;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;
    Engine::Ref<Engine::Text> plyaerOrderCountText;
    Engine::Ref<Engine::Text> opponentOrderCountText;
    Engine::Ref<RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::Button> _timeUpButton;

    void Init(OrderPtr shown) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override { UpdateOrderCountText(); }
    void SetRewardView() override;
    void OnCompleteClicked() override;

    void UpdateOrderCountText();
    void UpdateBotOrderCountText();
    void OnRaceComplete();
    void OnEventButtonClick();
    void OnTimeUpButtonClick();

    bool IsTimeUp() const { return timeUp_; }

private:
    void Listen();
    void StopListening();
    void OnServed();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();
    void LeaveStrip();
    void OnOrderRemoved();
    void ShowRaceScreen();
    Engine::Routine RemoveAfter(float unscaledSeconds);

    bool listening_ = false;
    bool hearsServes_ = false;
    bool timeUp_ = false;
    bool serving_ = false;
    bool servedHeard_ = false;
};

}  // namespace Orvyn::CoreGame::OrderSystem
