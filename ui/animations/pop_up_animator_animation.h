#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::UI {

// An animator plays an entry or an exit state; input is blocked while the clip runs and a
// request made meanwhile is ignored (its callback is neither kept nor called). The wait is
// the length of the clip of the state's name, in game time.
//
// When the clip is cut short from outside (the object deactivated or the component
// destroyed), the effect lets go: it unblocks input and takes requests again. The cut
// effect's callback is not called.
class PopUpAnimatorAnimation : public BaseUiAnimation {
public:
    Engine::Ref<Engine::Animator> PopUpAnimator;
    std::string inAnimation;
    std::string outAnimation;

    void StartShowAnimation(Action onShow) override;
    void StartHideAnimation(Action action) override;

    // Play the state at once: no wait, no input blocking, no callback (for animation events
    // and buttons).
    void PlayInAnimation();
    void PlayOutAnimation();

    bool IsAnimating() const { return routine_.IsRunning(); }

    // Length of the first clip of the animator's controller with that name; 0 when there is
    // none (or no animator).
    static float GetAnimatorClipLength(const Engine::Animator* animator, std::string_view animationName);

    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Run(bool show);
    void LetGo();

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
