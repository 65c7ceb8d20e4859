/*
 * Plays one configured animation on track 0 of a skeleton, on request or by itself at start.
 */
#include "meta/animation/skeletal_animation_player_behaviour.h"

#include "meta/animation/skeletal_animation_play_behaviour.h"

namespace Orvyn::MetaGame::Animation {

void SkeletalAnimationPlayerBehaviour::Start() {
    // Tied to the start and not to each activation, despite the flag's name.
    if (isPlayOnEnable) OnPlayAnimation();
}

void SkeletalAnimationPlayerBehaviour::OnPlayAnimation() {
    // Without a skeleton or a name the call does nothing.
    if (animator && !playAnimationID.empty()) animator->AnimationState().SetAnimation(0, playAnimationID, isLoop);
}

void SkeletalAnimationPlayerBehaviour::OnStopAnimation() {
    if (animator) animator->skeleton().SetToSetupPose();
}

float SkeletalAnimationPlayerBehaviour::GetAnimationTime() const {
    return SkeletalAnimationTime(animator.get(), playAnimationID);
}

}  // namespace Orvyn::MetaGame::Animation
