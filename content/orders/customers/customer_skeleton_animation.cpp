#include "content/orders/customers/customer_skeleton_animation.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "foundation/animation/animation_handler.h"

namespace Orvyn::CoreGame {

namespace {

Engine::Routine ResetAfter(Engine::Ref<CustomerSkeletonAnimation> customer, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (customer) customer->currentCustomerExpression = CustomerExpression::None;
}

}  // namespace

bool CustomerSkeletonAnimation::CanPlay() const {
    return customerSkeletonAnimator && gameObject()->activeInHierarchy();
}

void CustomerSkeletonAnimation::PlayAnimation(CustomerExpression expression) {
    const CustomerExpression previous = currentCustomerExpression;
    currentCustomerExpression = expression;
    // The arrival is never cut short: the request is only remembered.
    if (previous == CustomerExpression::InAnimation) return;

    // The reset must come even while the customer is hidden, so it runs on the shared delay
    // service (or the customer itself when the scene has none).
    const double clipTime = GetAnimationTime(expression);
    if (auto* delays = FindOne<Foundation::AnimationHandler>()) {
        delays->WaitAndCall(static_cast<float>(clipTime),
                            Engine::BindTo(this, [this] { currentCustomerExpression = CustomerExpression::None; }));
    } else if (gameObject()->activeInHierarchy()) {
        StartCoroutine(ResetAfter(Engine::Ref<CustomerSkeletonAnimation>(this), clipTime));
    }

    if (!CanPlay()) return;
    StopAnimation();
    _animationRoutine = StartCoroutine(PlayRoutine(expression, kPlayDelay));
}

void CustomerSkeletonAnimation::PlayAnimation(CustomerExpression expression, float waitTime) {
    if (!CanPlay()) return;
    StopAnimation();
    _animationRoutine = StartCoroutine(PlayRoutine(expression, waitTime));
}

void CustomerSkeletonAnimation::StopAnimation() {
    if (_animationRoutine) StopCoroutine(_animationRoutine);
    _animationRoutine = {};
}

void CustomerSkeletonAnimation::PlayCustomerOutAnimation(Action action) {
    if (!gameObject()->activeInHierarchy()) {
        // A hidden card cannot run routines; its leaving is over at once.
        if (action) action();
        return;
    }
    StartCoroutine(OutRoutine(std::move(action)));
}

Engine::Routine CustomerSkeletonAnimation::PlayRoutine(CustomerExpression expression, double wait) {
    const CustomerExpressionAnimationInfo* info = GetAnimationInfo(expression);
    co_await Engine::WaitForSeconds(wait);
    if (!info || !customerSkeletonAnimator) co_return;
    SetClip(*info);
    if (info->nextExpressionType != CustomerExpression::None)
        StartCoroutine(PlayRoutine(info->nextExpressionType, GetAnimationTime(info->currentExpressionAnimationID)));
}

Engine::Routine CustomerSkeletonAnimation::OutRoutine(Action action) {
    const CustomerExpressionAnimationInfo* info = GetAnimationInfo(CustomerExpression::OutAnimation);
    co_await Engine::WaitForSeconds(kPlayDelay);
    double clipTime = 0;
    if (info && customerSkeletonAnimator) {
        SetClip(*info);
        clipTime = GetAnimationTime(info->currentExpressionAnimationID);
    }
    co_await Engine::WaitForSeconds(clipTime);
    co_await Engine::WaitForSeconds(kPlayDelay);
    if (action) action();
}

void CustomerSkeletonAnimation::SetClip(const CustomerExpressionAnimationInfo& info) {
    customerSkeletonAnimator->gameObject()->SetActive(true);
    customerSkeletonAnimator->AnimationState().SetAnimation(0, info.currentExpressionAnimationID, info.isLoop);
}

float CustomerSkeletonAnimation::GetAnimationTime(CustomerExpression expression) const {
    const CustomerExpressionAnimationInfo* info = GetAnimationInfo(expression);
    return info ? GetAnimationTime(info->currentExpressionAnimationID) : 0.0f;
}

float CustomerSkeletonAnimation::GetAnimationTime(std::string_view clipName) const {
    return customerSkeletonAnimator ? customerSkeletonAnimator->GetAnimationDuration(clipName) : 0.0f;
}

const CustomerExpressionAnimationInfo* CustomerSkeletonAnimation::GetAnimationInfo(
    CustomerExpression expression) const {
    for (const auto& info : characterExpressionAnimationInfos)
        if (info.customerExpressionType == expression) return &info;
    return nullptr;
}

std::string CustomerSkeletonAnimation::CurrentClip() const {
    if (!customerSkeletonAnimator) return {};
    auto entry = customerSkeletonAnimator->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

}  // namespace Orvyn::CoreGame
