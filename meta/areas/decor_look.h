#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// What a player sees of a decor object's animator, which drives times and no pixels: the
// drawn look (a glyph over its base shape) grows in over the reveal state's clip, stands
// while the object is on or idle, and is out of sight in any other state (the hidden rest
// state, the off state).
class DecorLook : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    // The drawn part, below the animated object.
    Engine::Ref<Engine::Transform> look;
    std::string revealState = "Reveal";
    std::string onState = "On";
    std::string idleState = "Idle";

    void Awake() override;

    bool IsShown() const;

private:
    void OnState(const std::string& state);
};

}  // namespace Orvyn::MetaGame
