/*
 * Runs one order card: it ties slot views to the order's items, builds the customer figure and
 * shows or hides the complete button as the board covers the order. Init comes first, since it
 * sets the order that most other methods read. OnCompleteClicked, FlyServedItems and
 * PlayCustomerOut are the pieces from which a subclass builds its serve; the latter two run their
 * callbacks even when there is no figure or nothing to fly, so a serve can still end.
 */
#include "content/orders/views/base_order_view.h"

#include "board/grid/servable_item_handler.h"
#include "board/items/capabilities/i_servable_item.h"
#include "content/orders/animations/order_item_serve_animation.h"
#include "content/orders/customers/customer_data_so.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

namespace {

constexpr int kTutorialFrames = 4;

}  // namespace

void BaseOrderView::Init(OrderSystem::OrderPtr shown) {
    order = std::move(shown);
    if (!order) {
        Engine::Log::Error("BaseOrderView: Init without an order; the card stays empty");
        return;
    }
    std::vector<Engine::Ref<OrderItemView>> kept;
    for (std::size_t i = 0; i < order->orderItems.size(); ++i) {
        if (i >= _orderItems.size() || !_orderItems[i]) {
            // A template with too few slots would leave a requested item unshown and its
            // serve without a place to land; the extra items are logged and not drawn.
            Engine::Log::Error("BaseOrderView: the card has no slot for item " + order->orderItems[i].itemId +
                               " of order " + order->OrderId());
            // Stopping, rather than skipping a slot, keeps item i and slot i paired;
            // FlyServedItems relies on the shared index.
            break;
        }
        _orderItems[i]->Init(order->orderItems[i]);
        kept.push_back(_orderItems[i]);
    }
    // With four template slots and two items the list shrinks to the first two. The other slots
    // are only dropped from the list here, not switched off.
    _orderItems = std::move(kept);
    GenerateSkeletonCustomer();
    SetRewardView();
    // Registered last, so slots, customer and rewards are set up before the first callback can
    // arrive.
    RegisterAction();
}

void BaseOrderView::RegisterAction() {
    // Owned by the card: a served order outlives its card's animation, and a destroyed card
    // is dropped from the order's listeners.
    order->onReady.Add(this, [this](bool isReady) { OnOrderReady(isReady); });
    order->onCompleted.Add(this, [this] { OnOrderServe(); });
}

void BaseOrderView::OnOrderReady(bool isReady) {
    if (_customerSkeletonAnimation)
        _customerSkeletonAnimation->PlayAnimation(isReady ? CustomerExpression::HappyAnimation
                                                          : CustomerExpression::IdelAnimation);
    if (isReady) {
        if (GameOrderView* strip = Strip()) strip->SetScrollToReset(order);
        // The wait is started on the tutorial manager's object, not on the card, so it goes on if
        // the card is destroyed. An inactive manager is passed over.
        if (auto* tutorials = FindOne<ITutorialManager>())
            if (auto* host = dynamic_cast<Engine::Behaviour*>(tutorials); host && host->gameObject()->activeInHierarchy())
                host->StartCoroutine(WaitForTutorialStart());
    }
    // Glow and button follow the flag in both directions, so an order that stops being covered
    // loses its button again.
    if (customerGlowAnimator) customerGlowAnimator->gameObject()->SetActive(isReady);
    if (completeButton) completeButton->gameObject()->SetActive(isReady);
}

// Static, so it holds no pointer to the card; the tutorial manager is looked up again because it
// may have gone during the wait.
Engine::Routine BaseOrderView::WaitForTutorialStart() {
    for (int frame = 0; frame < kTutorialFrames; ++frame) co_await Engine::NextFrame{};
    if (auto* tutorials = CustomBehaviour::FindOneInLibrary<ITutorialManager>())
        tutorials->ActiveTutorial(TutorialType::FirstOrder);
}

void BaseOrderView::GenerateSkeletonCustomer() {
    auto* customers = FindOne<CustomerDataHandler>();
    const CustomerDataSO* asset = customers ? customers->customerDataSO.get() : nullptr;
    // A missing handler, asset or customer entry all end in the same null. The card then works
    // without a figure, which is why the other methods test for one.
    const CustomerData* data = asset ? asset->GetSkeletonCustomer(order->orderData.customerType) : nullptr;
    if (!data) {
        Engine::Log::Error("BaseOrderView: no customer asset; order " + order->OrderId() + " shows no customer");
        return;
    }
    _customerSkeletonAnimation = asset->Build(*data, _primaryCustomerParent ? _primaryCustomerParent.get() : transform());
    _customerSkeletonAnimation->PlayAnimation(CustomerExpression::InAnimation);
}

void BaseOrderView::OnCompleteClicked() {
    // Blocks the buttons of every card on the strip. Nothing in this class turns them back on, so
    // whoever completes the serve has to.
    if (GameOrderView* strip = Strip()) strip->SetInteractable(false);
    if (_goButtonAnim) _goButtonAnim->Play(goButtonOutAnimationID);
    if (customerGlowAnimator) customerGlowAnimator->Play(customerGlowOutAnimationID);
    HideAfterClip(customerGlowAnimator.get(), customerGlowOutAnimationID,
                  customerGlowAnimator ? customerGlowAnimator->gameObject() : nullptr);
    HideAfterClip(_goButtonAnim.get(), goButtonOutAnimationID,
                  completeButton ? completeButton->gameObject() : nullptr);
}

void BaseOrderView::HideAfterClip(Engine::Animator* animator, const std::string& clip, Engine::GameObject* target) {
    if (!target) return;
    // The object may be destroyed before the clip ends, so the callback keeps a handle it can test
    // instead of a raw pointer.
    Engine::Ref<Engine::GameObject> hidden(target);
    auto hide = [hidden] {
        if (hidden) hidden->SetActive(false);
    };
    auto* delays = FindOne<Foundation::AnimationHandler>();
    if (delays && animator)
        delays->WaitAndCall(animator, clip, hide);
    else
        hide();
}

bool BaseOrderView::IsOrderComplete() const {
    if (!order) return false;
    const auto state = order->OrderState();
    return state == OrderSystem::OrderState::FullyComplete || state == OrderSystem::OrderState::RecentlyFullyComplete;
}

void BaseOrderView::SetInteractable(bool state) {
    // Switches the serve button's input only; whether the complete button is visible is decided in
    // OnOrderReady.
    if (originalServeButton) originalServeButton->SetInteractable(state);
}

Engine::Transform* BaseOrderView::CompleteButtonTransform() const {
    return completeButton ? completeButton->transform() : nullptr;
}

GameOrderView* BaseOrderView::Strip() const { return FindOne<GameOrderView>(); }

void BaseOrderView::PlayCustomerOut(std::function<void()> left) {
    // Bound to the card, so the callback is dropped if the card dies during the walk. Without a
    // figure it runs before this method returns, so callers should have their state ready
    // beforehand.
    auto guarded = Engine::BindTo(this, [left = std::move(left)] {
        if (left) left();
    });
    if (_customerSkeletonAnimation)
        _customerSkeletonAnimation->PlayCustomerOutAnimation(std::move(guarded));
    else
        guarded();
}

void BaseOrderView::FlyServedItems(const std::string& who, std::function<void()> allLanded) {
    auto* flights = FindOne<OrderItemServeAnimation>();
    auto* servable = FindOne<ServableItemHandler>();
    // Set before the first flight starts, so even a flight that ends immediately finds its end
    // action. It is passed as a copy because the last line may still need it.
    if (flights) flights->SetAnimationEndAction(allLanded);
    bool anyFlight = false;
    for (std::size_t i = 0; i < order->orderItems.size() && i < _orderItems.size(); ++i) {
        // Each slot makes its own request, so an order that asks for the same id twice asks the
        // board for two items.
        BaseItem* item = servable ? servable->OnItemServe(order->orderItems[i].itemId) : nullptr;
        auto* served = dynamic_cast<OrderSystem::IServableItem*>(item);
        if (!served) {
            Engine::Log::Error(who + ": no board item " + order->orderItems[i].itemId + " for order " + order->OrderId());
            // A missing item costs only its own flight; the remaining slots are still served.
            continue;
        }
        served->OnItemServed();
        // The item may be gone by the time it lands; the handle then gives null, the cast fails
        // and the landing step is skipped.
        Engine::Ref<BaseItem> kept(item);
        auto after = [kept] {
            if (auto* landed = dynamic_cast<OrderSystem::IServableItem*>(kept.get())) landed->OnAfterItemServed();
        };
        if (flights) {
            anyFlight = true;
            flights->PlayAnimation(item->transform(), _orderItems[i]->transform(), after);
        } else {
            after();
        }
    }
    // If one of three items is missing, the two flights leave the end to the flight service. If
    // all are missing, or there is no flight service, the end action has to run here.
    if (!anyFlight && allLanded) allLanded();
}

}  // namespace Orvyn::CoreGame
