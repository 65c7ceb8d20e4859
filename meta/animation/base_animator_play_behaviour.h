#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame::Animation {

// What a decor item asks of the animation of its object: reveal it, show it placed, hide
// it, celebrate it with the completion effects, and how long the reveal and the celebration
// take. The placed flag only decides whether re-activating the object restores the placed
// look; it is not saved (the decor item sets it again from the area's progress on load).
class BaseAnimatorPlayBehaviour : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _taskCompletionEffects;

    // Reveals the object.
    virtual void OnPlayAnimation() = 0;
    virtual void PlayIdelAnimation() {}
    virtual void PlayOnAnimation() {}
    virtual void PlayOffAnimation() {}
    // The sound "TaskComplete3" and every completion effect from its start.
    virtual void PlayParticles();
    // Whether the decor is placed.
    virtual void SetTaskStatus(bool isCompleted) = 0;
    // Back to the resting pose.
    virtual void OnStopAnimation() = 0;
    // Seconds of the reveal.
    virtual float GetAnimationTime() const = 0;
    // Seconds of the completion effect.
    virtual float GetParticleTime() const = 0;

protected:
    // 0 without effects; otherwise the first effect's duration and the longest life of its
    // particles, so the celebration is over once its last particle could have died.
    float CompletionEffectsTime() const;
};

}  // namespace Orvyn::MetaGame::Animation
