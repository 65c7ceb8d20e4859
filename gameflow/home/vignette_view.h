#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The shade behind the home overlay; it fades in and out with it.
class VignetteView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Animator> PopUpAnimator;
    std::string inAnimation;
    std::string outAnimation;

    void ShowView() { Play(inAnimation); }
    void HideView() { Play(outAnimation); }

private:
    void Play(const std::string& state) {
        if (Engine::Animator* animator = PopUpAnimator.get()) animator->Play(state);
    }
};

}  // namespace Orvyn::CoreGame
