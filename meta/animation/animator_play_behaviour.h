#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "meta/animation/base_animator_play_behaviour.h"

namespace Orvyn::MetaGame::Animation {

// A decor object animated by the engine's animator: the reveal state plays, and once its
// clip has run the idle state follows (when the object has one). States are played on
// layer 0.
class AnimatorPlayBehaviour : public BaseAnimatorPlayBehaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string animationID;
    // Empty: stopping leaves the animator without a state.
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
    // The length of the animator's first clip named after the reveal state; 0 when none.
    float GetAnimationTime() const override;
    float GetParticleTime() const override { return CompletionEffectsTime(); }

    bool IsTaskCompleted() const { return isTaskCompleted; }

private:
    void Play(const std::string& state);
    Engine::Routine RevealThenIdle();

    bool isTaskCompleted = false;
};

}  // namespace Orvyn::MetaGame::Animation
