#include "meta/animation/animator_play_behaviour.h"

#include "foundation/animation/animation_handler.h"

namespace Orvyn::MetaGame::Animation {

void AnimatorPlayBehaviour::OnEnable() {
    // A placed decor shown again (its area re-activated) comes back in its placed look.
    if (!isTaskCompleted) return;
    SetTaskStatus(true);
    PlayOnAnimation();
    PlayIdelAnimation();
}

void AnimatorPlayBehaviour::Play(const std::string& state) {
    if (!animator) return;
    // A stopped animator plays again from the next state it is given.
    if (!animator->enabled()) animator->SetEnabled(true);
    animator->Play(state, 0);
}

void AnimatorPlayBehaviour::OnPlayAnimation() {
    isTaskCompleted = true;
    if (!gameObject()->activeInHierarchy()) return;  // OnEnable restores the placed look
    StartCoroutine(RevealThenIdle());
}

Engine::Routine AnimatorPlayBehaviour::RevealThenIdle() {
    Engine::Ref<AnimatorPlayBehaviour> alive(this);
    Play(animationID);
    co_await Engine::WaitForSeconds(GetAnimationTime());
    if (alive) PlayIdelAnimation();
}

void AnimatorPlayBehaviour::PlayIdelAnimation() {
    if (isIdelAnimation) Play(idelAnimationID);
}

void AnimatorPlayBehaviour::PlayOnAnimation() { Play(onAnimationID); }

void AnimatorPlayBehaviour::PlayOffAnimation() { Play(offAnimationID); }

void AnimatorPlayBehaviour::OnStopAnimation() {
    if (!animator) return;
    if (resetAnimationID.empty())
        animator->SetEnabled(false);  // holds its time where it is until the next state
    else
        Play(resetAnimationID);
}

float AnimatorPlayBehaviour::GetAnimationTime() const {
    return animator ? Foundation::AnimationHandler::GetAnimatorClipLength(animator.get(), animationID) : 0.0f;
}

}  // namespace Orvyn::MetaGame::Animation
