#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::UI {

// Like PopUpAnimatorAnimation, but the animator is switched on only for the clip's length
// (its last pose stays) and a new request interrupts the running one, whose callback is then
// never called. It does not block input itself.
class PopUpTimedAnimatorAnimation : public BaseUiAnimation {
public:
    std::string inAnimation = "InAnimation";
    std::string outAnimation = "OutAnimation";
    Engine::Ref<Engine::Animator> PopUpAnimator;

    void StartShowAnimation(Action onShow) override;
    void StartHideAnimation(Action action) override;

    bool IsAnimating() const { return routine_.IsRunning(); }

    static float GetAnimatorClipLength(const Engine::Animator* animator, std::string_view animationName);

private:
    void Restart(bool show);
    Engine::Routine Run(bool show);

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
