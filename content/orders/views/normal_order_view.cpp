/*
 * Serves a normal order in two halves joined by the level manager's onServed event. The tap checks
 * the order, locks input and calls Serve; the visible half starts in OnServed, when the event
 * names this card's order. From there the item flight, the customer's exit and the final cleanup
 * follow one another as callbacks. Init has to find a level manager for the card to hear the event
 * at all.
 */
#include "content/orders/views/normal_order_view.h"

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/normal_order_handler.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void NormalOrderView::SetRewardView() {
    if (_orderRewardView) _orderRewardView->SetView(order);
}

void NormalOrderView::OnOrderReady(bool isReady) {
    if (_orderReadyPlate) _orderReadyPlate->SetActive(isReady);
    BaseOrderView::OnOrderReady(isReady);
}

void NormalOrderView::Init(OrderSystem::OrderPtr shown) {
    BaseOrderView::Init(std::move(shown));
    auto* levels = FindOne<ICoreLevelManager>();
    // The flag keeps a second Init from adding a second listener, which would play one serve
    // twice. It is set only once a level manager is found, so a later Init can still subscribe.
    if (!levels || _hearsServes) return;
    _hearsServes = true;
    levels->onServed.Add(this, [this](const ServeEvent& served) {
        // Reads order when the event arrives, not when the listener was added, so the one listener
        // follows whatever order the card shows by then. A serve of another order, or one of
        // another kind, is ignored.
        if (served.kind == ServeKind::Normal && order && served.orderId == order->OrderId()) OnServed();
    });
}

void NormalOrderView::OnCompleteClicked() {
    // The button only shows while the order is complete; a stale press (a second tap in the
    // frame of the first) must not serve items the board no longer holds.
    if (!order || !IsOrderComplete()) {
        Engine::Log::Warning("NormalOrderView: the complete button was pressed on an order that is not complete");
        return;
    }
    BaseOrderView::OnCompleteClicked();
    // The tap's own answer, before the serve takes effect: input waits for the card's serve.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(true);
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::OrderComplete);
    if (auto* levels = FindOne<ICoreLevelManager>())
        levels->Serve(order->OrderId(), ServeKind::Normal);
    else
        Engine::Log::Error("NormalOrderView: no level manager; order " + order->OrderId() +
                           " is not recorded as served");
}

void NormalOrderView::OnServed() {
    PlayItemsForAnimation();
    // Tasks are told here and not at the tap, so a tap that is turned away does not count as a
    // served order.
    if (auto* tasks = Foundation::TaskEngine::Instance()) {
        Foundation::OrderServeTrigger trigger;
        trigger.order = order;
        trigger.animationStartPos = _primaryCustomerParent;
        tasks->InvokeAction(Foundation::TaskID::ServeOrder, trigger);
    }
}

void NormalOrderView::PlayItemsForAnimation() {
    FlyServedItems("NormalOrderView", Engine::BindTo(this, &NormalOrderView::OnItemAnimationComplete));
}

void NormalOrderView::OnItemAnimationComplete() {
    // The completion animation gets no callback, so the customer's exit does not wait for it; the
    // exit alone decides when the card is cleaned up.
    if (_orderCompleteAnimation) _orderCompleteAnimation->PlayAnimation(_orderItems);
    PlayCustomerOut([this] { OnCustomerOutAnimationComplete(); });
}

void NormalOrderView::OnCustomerOutAnimationComplete() {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
    GameOrderView* strip = Strip();
    if (strip) strip->SetInteractable(true);
    // Told while the card is still in the strip; removal and Destroy come after it and happen even
    // when no handler is found.
    if (auto* handler = FindOne<OrderSystem::NormalOrderHandler>()) handler->OrderServeAnimationComplete();
    if (strip) strip->RemoveOrderView(this);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::CoreGame
