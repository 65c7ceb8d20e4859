/*
 * Takes one welcome-back order card from the tap to its removal. A tap on a complete order goes
 * through the base click handling and the sound, then hands the order to the level manager's
 * Serve, and after that starts the item flights. From there the steps are chained by callbacks:
 * the end of the flights starts the customer's leaving, and the end of the leaving takes the card
 * off the strip and destroys it. A break in that chain would leave a served card standing.
 */
#include "content/orders/views/welcome_back_order_view.h"

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/welcome_back/welcome_back_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/tasks/task_engine.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void WelcomeBackOrderView::Init(OrderSystem::OrderPtr shown) {
    BaseOrderView::Init(std::move(shown));
    // The argument has been moved from by now, so the id is read from the base's own pointer.
    if (order) SetOrderTypeText(order->OrderId());
}

void WelcomeBackOrderView::SetOrderTypeText(const std::string& orderId) {
    if (!_orderTypeText) return;
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    // With no development manager the build counts as production, so the id stays hidden.
    const bool production = !development || development->IsProductionBuild();
    _orderTypeText->SetText(orderId);
    _orderTypeText->gameObject()->SetActive(!production);
}

void WelcomeBackOrderView::OnOrderReady(bool isReady) {
    if (_orderReadyPlate) _orderReadyPlate->SetActive(isReady);
    BaseOrderView::OnOrderReady(isReady);
}

void WelcomeBackOrderView::SetRewardView() {
    if (_orderRewardView) _orderRewardView->SetView(order);
}

void WelcomeBackOrderView::OnCompleteClicked() {
    // A second tap in the frame of the first finds the order served and its items gone.
    if (!order || !IsOrderComplete()) return;
    BaseOrderView::OnCompleteClicked();
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::OrderComplete);
    const auto* welcomeBack = dynamic_cast<const OrderSystem::WelcomeBackOrder*>(order.get());
    auto* levels = FindOne<ICoreLevelManager>();
    // Returning here skips the flights too, so the callbacks that end in the card's removal do not
    // start.
    if (!welcomeBack || !levels) {
        Engine::Log::Error("WelcomeBackOrderView: no level manager or no welcome-back order; order " +
                           order->OrderId() + " is not served");
        return;
    }
    levels->Serve(order->OrderId(), welcomeBack->Kind());
    PlayItemsForAnimation();
    if (auto* tasks = Foundation::TaskEngine::Instance()) tasks->InvokeAction(Foundation::TaskID::ServeOrder, 1);
}

void WelcomeBackOrderView::PlayItemsForAnimation() {
    FlyServedItems("WelcomeBackOrderView", Engine::BindTo(this, &WelcomeBackOrderView::OnItemAnimationComplete));
}

void WelcomeBackOrderView::OnItemAnimationComplete() {
    if (_orderCompleteAnimation) _orderCompleteAnimation->PlayAnimation(_orderItems);
    PlayCustomerOut([this] { OnCustomerOutAnimationComplete(); });
}

void WelcomeBackOrderView::OnCustomerOutAnimationComplete() {
    // The strip is handed this card while it still exists, so the removal has to come before
    // Destroy.
    GameOrderView* strip = Strip();
    if (strip) {
        strip->SetInteractable(true);
        strip->RemoveOrderView(this);
    }
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::CoreGame
