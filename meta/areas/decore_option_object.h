#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/animation/base_animator_play_behaviour.h"

namespace Orvyn::MetaGame {

// One variant of a decor item with options, animated by its own behaviour.
class DecoreOptionObject : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Animation::BaseAnimatorPlayBehaviour> animatorPlayBehaviour;

    // Hides the icons of area edit mode and places this variant (reveal, effects), then runs
    // the action (none allowed).
    void PlayAnimation(std::function<void()> action);
};

}  // namespace Orvyn::MetaGame
