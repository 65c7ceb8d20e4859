#include "meta/animation/skeletal_animation_play_behaviour.h"

namespace Orvyn::MetaGame::Animation {

float SkeletalAnimationTime(const Engine::SkeletonAnimation* skeleton, std::string_view animationName) {
    if (!skeleton || animationName.empty() || !skeleton->skeletonData()) return 0.0f;
    if (!skeleton->skeletonData()->FindAnimation(animationName)) return 0.0f;
    const float duration = skeleton->GetAnimationDuration(animationName);
    return skeleton->timeScale > 0 ? duration / skeleton->timeScale : duration;
}

void SkeletalAnimationPlayBehaviour::OnEnable() {
    if (!isTaskCompleted) return;
    SetTaskStatus(true);
    PlayOnAnimation();
    PlayIdelAnimation();
}

// The engine's tracks do not blend and an entry's first pose is the one drawn in the frame it
// was set in, so an instant start asks nothing more of the skeleton than any other.
void SkeletalAnimationPlayBehaviour::PlayAnimation(const std::string& animationName, bool loop, bool /*instant*/) {
    if (!animator || animationName.empty()) return;
    animator->AnimationState().SetAnimation(0, animationName, loop);
}

void SkeletalAnimationPlayBehaviour::OnPlayAnimation() {
    isTaskCompleted = true;
    if (!gameObject()->activeInHierarchy()) return;  // OnEnable restores the placed look
    StartCoroutine(RevealThenIdle());
}

Engine::Routine SkeletalAnimationPlayBehaviour::RevealThenIdle() {
    Engine::Ref<SkeletalAnimationPlayBehaviour> alive(this);
    // One frame first, so the skeleton has woken and taken its data.
    co_await Engine::NextFrame();
    if (!alive) co_return;
    PlayAnimation(animationID, false, true);
    co_await Engine::WaitForSeconds(GetAnimationTime());
    if (alive) PlayIdelAnimation();
}

void SkeletalAnimationPlayBehaviour::PlayIdelAnimation() {
    if (isIdelAnimation) PlayAnimation(idelAnimationID, true, false);
}

void SkeletalAnimationPlayBehaviour::PlayOnAnimation() { PlayAnimation(onAnimationID, false, false); }

void SkeletalAnimationPlayBehaviour::PlayOffAnimation() { PlayAnimation(offAnimationID, false, false); }

void SkeletalAnimationPlayBehaviour::OnStopAnimation() {
    if (!animator) return;
    if (resetAnimationID.empty()) {
        animator->AnimationState().ClearTrack(0);
        animator->skeleton().SetToSetupPose();
    } else {
        PlayAnimation(resetAnimationID, false, false);
    }
}

}  // namespace Orvyn::MetaGame::Animation
