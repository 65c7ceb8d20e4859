/*
 * Runs an order card from its countdown to its removal. Init starts the timer and listens for
 * serves; a valid press only asks the level manager to serve, and the matching serve event starts
 * the item flight, the customer's exit and the card's destruction. A countdown that reaches zero
 * takes the other path, which tells the order handler and walks the customer out. Both paths end
 * in LeaveStrip followed by Destroy. The time left is worked out from the order's end time at each
 * reading, so the coroutine keeps no count that could drift.
 */
#include "features/pool_party/views/pool_party_order_view.h"

#include <algorithm>

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/time/custome_timer.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

namespace {

using Feature::PoolParty::PoolPartyManager;
using Feature::PoolParty::PoolPartyOrder;
using Feature::PoolParty::PoolPartyOrderClock;
using Feature::PoolParty::PoolPartyOrderHandler;

}  // namespace

void PoolPartyOrderView::Init(OrderPtr shown) {
    BaseOrderView::Init(std::move(shown));
    StartTimer();
    auto* levels = FindOne<ICoreLevelManager>();
    // _hearsServes keeps a repeated Init from adding a second handler, which would play each serve
    // twice.
    if (!levels || _hearsServes) return;
    _hearsServes = true;
    levels->onServed.Add(this, [this](const ServeEvent& served) {
        // The handler reads the order when the event fires, so after another Init it matches the
        // new order's id.
        if (served.kind == ServeKind::PoolParty && order && served.orderId == order->OrderId()) OnServed();
    });
}

void PoolPartyOrderView::SetRewardView() {
    if (_orderRewardView) _orderRewardView->SetView(order);
}

void PoolPartyOrderView::OnOrderReady(bool isReady) {
    if (_orderReadyPlate) _orderReadyPlate->SetActive(isReady);
    BaseOrderView::OnOrderReady(isReady);
}

void PoolPartyOrderView::OnDisable() { StopTimer(); }

// A null order or one of another type gives 0, which callers treat as time up. The clamp keeps an
// end time in the past from giving a negative value.
double PoolPartyOrderView::RemainingSeconds() const {
    const auto* race = std::dynamic_pointer_cast<const PoolPartyOrder>(order).get();
    if (!race) return 0;
    return std::max(0.0, (race->endTime - Foundation::CustomeTimer::GetCurrentTime()).TotalSeconds());
}

void PoolPartyOrderView::StartTimer() {
    if (_timer.IsRunning() || !order || !gameObject()->activeInHierarchy()) return;
    const auto* manager = FindOne<PoolPartyManager>();
    // The full length is the divisor of the bar's fill, so it has to be set before the first
    // UpdateTimerUI.
    _totalOrderSeconds =
        static_cast<float>(PoolPartyOrderClock::TotalSeconds(manager ? manager->GetCurrentOrderTimeInMinutes() : 0.0));
    UpdateTimerUI(RemainingSeconds());
    _timer = StartCoroutine(Timer());
}

void PoolPartyOrderView::StopTimer() {
    if (_timer.IsRunning()) StopCoroutine(_timer);
    _timer = {};
}

Engine::Routine PoolPartyOrderView::Timer() {
    while (RemainingSeconds() > 0) {
        UpdateTimerUI(RemainingSeconds());
        co_await Engine::WaitForSeconds(1.0);
    }
    // The handle is cleared first because OnOrderTimeUp calls StopTimer, which would otherwise
    // stop the coroutine that is running it.
    _timer = {};
    OnOrderTimeUp();
}

void PoolPartyOrderView::UpdateTimerUI(double remainingSeconds) {
    if (_timerProgress) _timerProgress->Fill(PoolPartyOrderClock::TimerFill(remainingSeconds, _totalOrderSeconds));
    if (_timerText) _timerText->SetText(PoolPartyOrderClock::TimerText(remainingSeconds));
}

void PoolPartyOrderView::OnCompleteClicked() {
    // The button only shows while the order is complete; a stale press must not serve items the
    // board no longer holds, nor an order whose time has run out.
    if (!order || !IsOrderComplete() || RemainingSeconds() <= 0) {
        Engine::Log::Warning("PoolPartyOrderView: the complete button was pressed on an order that cannot be served");
        return;
    }
    BaseOrderView::OnCompleteClicked();
    // Stopping the countdown before the serve keeps it from expiring during the animations and
    // starting the time-up path as well.
    StopTimer();
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(true);
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::OrderComplete);
    if (auto* levels = FindOne<ICoreLevelManager>())
        levels->Serve(order->OrderId(), ServeKind::PoolParty);
    else
        Engine::Log::Error("PoolPartyOrderView: no level manager; order " + order->OrderId() + " is not served");
}

void PoolPartyOrderView::OnServed() {
    PlayItemsForAnimation();
    if (auto* tasks = Foundation::TaskEngine::Instance()) {
        Foundation::OrderServeTrigger trigger;
        trigger.order = order;
        trigger.animationStartPos = _primaryCustomerParent;
        tasks->InvokeAction(Foundation::TaskID::ServeOrder, trigger);
    }
}

void PoolPartyOrderView::PlayItemsForAnimation() {
    FlyServedItems("PoolPartyOrderView", Engine::BindTo(this, &PoolPartyOrderView::OnItemAnimationComplete));
}

// The complete animation and the customer's exit start together; only the exit's end moves the
// card on.
void PoolPartyOrderView::OnItemAnimationComplete() {
    if (_orderCompleteAnimation) _orderCompleteAnimation->PlayAnimation(_orderItems);
    PlayCustomerOut([this] { OnCustomerOutAnimationComplete(); });
}

// The strip is usable again before the handler reacts to the finished serve, and the card is
// destroyed last.
void PoolPartyOrderView::OnCustomerOutAnimationComplete() {
    LeaveStrip();
    if (auto* handler = FindOne<PoolPartyOrderHandler>()) handler->OnOrderServeAnimationComplete();
    Engine::Destroy(gameObject());
}

void PoolPartyOrderView::OnOrderTimeUp() {
    // Both buttons go dead before the customer walks out, so the expired order can't be pressed
    // meanwhile.
    StopTimer();
    if (completeButton) completeButton->SetInteractable(false);
    if (originalServeButton) originalServeButton->SetInteractable(false);
    if (auto* handler = FindOne<PoolPartyOrderHandler>(); handler && order) handler->OnOrderTimeUp(order->OrderId());
    PlayCustomerOut([this] {
        LeaveStrip();
        Engine::Destroy(gameObject());
    });
}

void PoolPartyOrderView::LeaveStrip() {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
    GameOrderView* strip = Strip();
    if (strip) {
        strip->SetInteractable(true);
        strip->RemoveOrderView(this);
    }
}

void PoolPartyOrderView::OnOrderButtonClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* screen = FindOne<Feature::PoolParty::PoolPartyMainView>()) screen->ShowView();
}

}  // namespace Orvyn::CoreGame::OrderSystem
