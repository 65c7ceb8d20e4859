#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/orders/customers/customer_expression.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The customer of an order card: turns expression requests into clips of its skeleton,
// chains each clip into its follow-up, lets the arrival play out before anything else shows,
// and plays the leaving clip before the card goes. Cards are made after their board has been
// registered, so nothing of a card is in the component library.
class CustomerSkeletonAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr double kPlayDelay = 0.1;

    Engine::Ref<Engine::SkeletonAnimation> customerSkeletonAnimator;
    std::vector<CustomerExpressionAnimationInfo> characterExpressionAnimationInfos;
    // The last request, back to None once its clip time has passed.
    CustomerExpression currentCustomerExpression = CustomerExpression::None;

    void PlayAnimation(CustomerExpression expression);
    // After the wait, without touching the held expression.
    void PlayAnimation(CustomerExpression expression, float waitTime);
    // The leaving clip, then the action; it cannot be cancelled.
    void PlayCustomerOutAnimation(Action action);

    float GetAnimationTime(CustomerExpression expression) const;
    float GetAnimationTime(std::string_view clipName) const;
    const CustomerExpressionAnimationInfo* GetAnimationInfo(CustomerExpression expression) const;
    // Cancels the first, not yet started step of the last request.
    void StopAnimation();

    // The clip on track 0, or empty.
    std::string CurrentClip() const;

private:
    bool CanPlay() const;
    Engine::Routine PlayRoutine(CustomerExpression expression, double wait);
    Engine::Routine OutRoutine(Action action);
    void SetClip(const CustomerExpressionAnimationInfo& info);

    Engine::Coroutine _animationRoutine;
};

}  // namespace Orvyn::CoreGame
