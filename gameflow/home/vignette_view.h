#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The shade behind the home overlay; it fades in and out with it. The clips carry only their
// lengths, so the fade of the shade itself is a tween over the clip's length: without it the
// shade stayed over the merge board once the home screen had gone.
class VignetteView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Animator> PopUpAnimator;
    std::string inAnimation;
    std::string outAnimation;
    // The shade and its alpha while shown.
    Engine::Ref<Engine::Graphic> shade;
    float shownAlpha = 0.15f;

    void ShowView() { Play(inAnimation, shownAlpha); }
    void HideView() { Play(outAnimation, 0.0f); }

private:
    void Play(const std::string& state, float alpha) {
        Engine::Animator* animator = PopUpAnimator.get();
        if (animator) animator->Play(state);
        if (Engine::Graphic* graphic = shade.get())
            Engine::Tweens::Fade(graphic, alpha, Foundation::AnimationHandler::GetAnimatorClipLength(animator, state));
    }
};

}  // namespace Orvyn::CoreGame
