/*
 * Plays an animator state, waits for its clip and then completes, with the coroutine handle
 * serving as the busy flag. Both the normal end and an outside cut clear that handle and unblock
 * input.
 */
#include "ui/animations/pop_up_animator_animation.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "foundation/animation/animation_handler.h"

namespace Orvyn::UI {

void PopUpAnimatorAnimation::StartShowAnimation(Action onShow) {
    if (IsAnimating()) return;
    onShowComplete = std::move(onShow);
    routine_ = StartCoroutine(Run(true));
}

void PopUpAnimatorAnimation::StartHideAnimation(Action action) {
    if (IsAnimating()) return;
    onHideComplete = std::move(action);
    routine_ = StartCoroutine(Run(false));
}

void PopUpAnimatorAnimation::PlayInAnimation() {
    if (Engine::Animator* animator = PopUpAnimator.get()) animator->Play(inAnimation);
}

void PopUpAnimatorAnimation::PlayOutAnimation() {
    if (Engine::Animator* animator = PopUpAnimator.get()) animator->Play(outAnimation);
}

float PopUpAnimatorAnimation::GetAnimatorClipLength(const Engine::Animator* animator, std::string_view animationName) {
    return Foundation::AnimationHandler::GetAnimatorClipLength(animator, animationName);
}

Engine::Routine PopUpAnimatorAnimation::Run(bool show) {
    BlockInput(true);
    const std::string& state = show ? inAnimation : outAnimation;
    Engine::Animator* animator = PopUpAnimator.get();
    if (animator) animator->Play(state);
    // Without an animator or a matching clip the length is 0, so the effect still goes through the
    // wait and completes.
    const float length = GetAnimatorClipLength(animator, state);
    co_await Engine::WaitForSeconds(length);
    // Cleared before the callback, so that the callback can itself start the next effect instead
    // of being ignored as busy.
    routine_ = {};
    BlockInput(false);
    Complete(show ? onShowComplete : onHideComplete);
}

void PopUpAnimatorAnimation::OnDisable() {
    // Switching only the component off leaves the clip running on an active object.
    if (IsAnimating() && gameObject()->activeInHierarchy()) return;
    LetGo();
}

void PopUpAnimatorAnimation::OnDestroy() { LetGo(); }

void PopUpAnimatorAnimation::LetGo() {
    // Input is released only if an effect still holds it, so a disable followed by a destroy
    // unblocks once.
    if (!routine_) return;
    StopCoroutine(routine_);
    routine_ = {};
    BlockInput(false);
}

}  // namespace Orvyn::UI
