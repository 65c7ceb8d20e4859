#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/orders/base_order.h"
#include "content/orders/views/order_item_view.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class CustomerSkeletonAnimation;
class GameOrderView;

// One card of the order strip: the customer, the requested items and the rewards of one
// order, and, while the order is complete, the glowing customer and the complete button.
// Subclasses decide what a serve does.
class BaseOrderView : public KestrunFramework::CustomBehaviour {
public:
    // The tutorial raises it while it highlights the card.
    Engine::Ref<Engine::Canvas> canvas;
    OrderSystem::OrderPtr order;
    Engine::Ref<Engine::Transform> _primaryCustomerParent;
    Engine::Ref<Engine::Transform> _secondaryCustomerParent;
    // Shown exactly while the order is complete.
    Engine::Ref<Engine::Button> completeButton;
    // The button the strip switches on and off for every card at once.
    Engine::Ref<Engine::Button> originalServeButton;
    // The template's slot views; after Init only those the order uses, in request order.
    std::vector<Engine::Ref<OrderItemView>> _orderItems;
    Engine::Ref<Engine::Animator> _goButtonAnim;
    std::string goButtonOutAnimationID = "GoButtonOut";
    // The glow behind a ready customer (the animator's object is the glow).
    Engine::Ref<Engine::Animator> customerGlowAnimator;
    std::string customerGlowOutAnimationID = "GlowOut";
    Engine::Ref<CustomerSkeletonAnimation> _customerSkeletonAnimation;

    virtual void Init(OrderSystem::OrderPtr shown);
    virtual void OnOrderReady(bool isReady);
    virtual void OnOrderServe() {}
    virtual void SetRewardView() = 0;
    virtual void GenerateSkeletonCustomer();
    // The first half of every serve: the strip's buttons off, the button and glow leave.
    virtual void OnCompleteClicked();

    void RegisterAction();
    bool IsOrderComplete() const;
    const std::vector<Engine::Ref<OrderItemView>>& GetOrderItemsViews() const { return _orderItems; }
    void SetInteractable(bool state);
    Engine::Transform* GetCustomerParent() const { return _primaryCustomerParent.get(); }
    Engine::Transform* CompleteButtonTransform() const;

protected:
    GameOrderView* Strip() const;
    // Takes the order's items off the board and flies each to its slot on the card; allLanded
    // runs once the last has landed, or at once when nothing flies (else the serve would never
    // end and input would stay locked). `who` names the card in the error line of a missing item.
    void FlyServedItems(const std::string& who, std::function<void()> allLanded);
    // The customer figure walks off (none: at once); `left` runs afterwards while the card lives.
    void PlayCustomerOut(std::function<void()> left);

private:
    static Engine::Routine WaitForTutorialStart();
    void HideAfterClip(Engine::Animator* animator, const std::string& clip, Engine::GameObject* target);
};

}  // namespace Orvyn::CoreGame
