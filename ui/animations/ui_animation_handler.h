#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "ui/animations/ui_animation_object.h"
#include "ui/views/base_ui_animation.h"

namespace Orvyn::UI {

// The configurable show and hide effect: each part of the view carries its own motions
// (UIAnimationObject). A show starts the parts' entries one frame apart and completes one
// frame after the last has started (n parts: after n frames), while the entries still play.
// A hide starts the exits one frame apart and completes when every exit has reported, or 2
// seconds of game time after the last one started, whichever comes first. A new start stops
// the running one without its callback.
//
// A view without parts completes at once, inside the start call.
class UIAnimationHandler : public BaseUiAnimation {
public:
    static constexpr float kHideTimeout = 2.0f;

    std::vector<Engine::Ref<UIAnimationObject>> _animationData;

    void StartShowAnimation(Action action) override;
    void StartHideAnimation(Action action) override;
    // Start the routines without storing a callback, only when the handler's object is active
    // in the hierarchy: the routine calls whatever callback is stored.
    void ShowAnimation();
    void HideAnimation();
    // Every part in its entry start pose.
    void SetInAnimationData();

    bool IsAnimating() const { return routine_.IsRunning(); }

private:
    void SetOutAnimationData();
    void StopRunning(bool entryPose);
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
