#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "meta/animation/base_animator_play_behaviour.h"

namespace Orvyn::MetaGame::Animation {

// A skeleton that plays one animation of its own (a fountain's water, a flag in the wind);
// it has no placed state and no completion effects.
class SkeletalAnimationPlayerBehaviour : public BaseAnimatorPlayBehaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string playAnimationID;
    bool isLoop = false;
    // Plays when the component starts, before its first frame.
    bool isPlayOnEnable = false;

    void Start() override;

    void OnPlayAnimation() override;
    void PlayParticles() override {}
    void SetTaskStatus(bool) override {}
    void OnStopAnimation() override;
    float GetAnimationTime() const override;
    float GetParticleTime() const override { return 0.0f; }
};

}  // namespace Orvyn::MetaGame::Animation
