/*
 * Plays one animator state for a show or a hide, waits for that clip's length, then switches the
 * animator off and reports. Both start calls store their callback and go through Restart, so they
 * share one routine and a hide cuts off a show that is still waiting.
 */
#include "ui/animations/pop_up_timed_animator_animation.h"

#include <utility>

#include "foundation/animation/animation_handler.h"

namespace Orvyn::UI {

void PopUpTimedAnimatorAnimation::StartShowAnimation(Action onShow) {
    onShowComplete = std::move(onShow);
    Restart(true);
}

void PopUpTimedAnimatorAnimation::StartHideAnimation(Action action) {
    onHideComplete = std::move(action);
    Restart(false);
}

float PopUpTimedAnimatorAnimation::GetAnimatorClipLength(const Engine::Animator* animator,
                                                         std::string_view animationName) {
    return Foundation::AnimationHandler::GetAnimatorClipLength(animator, animationName);
}

void PopUpTimedAnimatorAnimation::Restart(bool show) {
    StopCoroutine(routine_);
    routine_ = {};
    routine_ = StartCoroutine(Run(show));
}

Engine::Routine PopUpTimedAnimatorAnimation::Run(bool show) {
    // The same name picks the state to play and the clip to measure, so both must carry it.
    const std::string& state = show ? inAnimation : outAnimation;
    Engine::Animator* animator = PopUpAnimator.get();
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(state);
    }
    const float length = GetAnimatorClipLength(animator, state);
    co_await Engine::WaitForSeconds(length);
    // Looked up again because the animator can be destroyed during the wait.
    if (Engine::Animator* still = PopUpAnimator.get()) still->SetEnabled(false);
    // Let go before the callback: it may start the next effect at once.
    if (!show) routine_ = {};
    Complete(show ? onShowComplete : onHideComplete);
}

}  // namespace Orvyn::UI
