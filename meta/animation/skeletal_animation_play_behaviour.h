#pragma once

#include <string>
#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "meta/animation/base_animator_play_behaviour.h"

namespace Orvyn::MetaGame::Animation {

// Seconds one pass of the named animation takes at the skeleton's time scale: 0 without a
// skeleton, a name or such an animation; the plain duration when the time scale is 0 or less.
float SkeletalAnimationTime(const Engine::SkeletonAnimation* skeleton, std::string_view animationName);

// A decor object animated by a skeleton on track 0: the reveal plays once from its first
// pose, then the idle animation loops (when the object has one).
class SkeletalAnimationPlayBehaviour : public BaseAnimatorPlayBehaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string animationID;
    // Empty: stopping clears the track and returns to the setup pose.
    std::string resetAnimationID;
    std::string onAnimationID;
    std::string offAnimationID;
    bool isIdelAnimation = false;
    std::string idelAnimationID;

    void OnEnable() override;

    void OnPlayAnimation() override;
    void PlayIdelAnimation() override;
    void PlayOnAnimation() override;
    void PlayOffAnimation() override;
    void SetTaskStatus(bool isCompleted) override { isTaskCompleted = isCompleted; }
    void OnStopAnimation() override;
    float GetAnimationTime() const override { return SkeletalAnimationTime(animator.get(), animationID); }
    float GetParticleTime() const override { return CompletionEffectsTime(); }

    // Sets the animation on track 0; nothing without a skeleton or a name. Instant: the first
    // pose shows in this frame, with no mix from the pose before.
    void PlayAnimation(const std::string& animationName, bool loop, bool instant);

    bool IsTaskCompleted() const { return isTaskCompleted; }

private:
    Engine::Routine RevealThenIdle();

    bool isTaskCompleted = false;
};

}  // namespace Orvyn::MetaGame::Animation
