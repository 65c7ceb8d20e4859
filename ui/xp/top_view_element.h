#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/counters/top_view_element_animation.h"

namespace Orvyn::UI {

// One element of the top bar (experience, leaf, coin, gem): shown and hidden by the bar, with
// an animator that plays its wobble and a landing burst for reward flights. The experience
// bar lives with the toolkit, so the base of all the elements does too.
class TopViewElement : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string wobbleAnimationID;
    Engine::Ref<TopViewElementAnimation> topViewElementAnimation;

    void ShowElement();
    void HideElement();
    // Plays the wobble state on the element's animator.
    virtual void PlayWobbleAnimation();

protected:
    // A state already playing goes on where it is; logged without an animator.
    void PlayState(const std::string& state);
};

}  // namespace Orvyn::UI
