#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// What a player sees of a decor object's skeleton, which drives times and no pixels: the
// drawn look grows in over the reveal animation, stands while the object is on, sways while
// its idle animation loops, and is out of sight with no animation on track 0 or the off one.
class DecorSkeletonLook : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    // The drawn part, below the animated object.
    Engine::Ref<Engine::Transform> look;
    std::string revealAnimation = "reveal";
    std::string idleAnimation = "idle";
    std::string offAnimation = "off";
    // Degrees the look leans to each side over one pass of the idle animation.
    static constexpr float kSwayDegrees = 6.0f;

    void LateUpdate() override;

    bool IsShown() const;
    // The lean of the look now, in degrees (0 unless idle).
    float Lean() const { return lean_; }

private:
    void Pose(bool shown, float scale, float lean);

    float lean_ = 0.0f;
};

}  // namespace Orvyn::MetaGame
