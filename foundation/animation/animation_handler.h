#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "foundation/animation/animator_clip_source.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// The shared delayed-call service of the main scene, found through the component library.
// A call runs as a routine either on the handler or on a host component given by the caller;
// a host-bound call dies with its host (deactivated or destroyed) and its action never runs.
// Waits are on scaled game time: a delay of 0 or less resumes in the next frame, and time
// scale 0 holds every wait. An empty action is allowed and does nothing.
class AnimationHandler : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    void WaitAndCall(float delayTime, Action action);
    void WaitAndCall(Engine::Behaviour* obj, float delayTime, Action action);

    // After the length of the named clip (the next frame when the clip is missing).
    template <AnimatorClipSource A>
    Engine::Coroutine WaitAndCall(const A* animator, std::string_view animationName, Action action) {
        return Start(this, GetAnimatorClipLength(animator, animationName), std::move(action));
    }
    template <AnimatorClipSource A>
    Engine::Coroutine WaitAndCall(Engine::Behaviour* obj, const A* animator, std::string_view animationName,
                                  Action action) {
        return Start(obj, GetAnimatorClipLength(animator, animationName), std::move(action));
    }

    // On the count-th frame after this one; with a count of 0 or less at once, in this call.
    Engine::Coroutine WaitForNumberOfFrames(int count, Action action);

    // 0 (logged) for a missing animator.
    template <AnimatorClipSource A>
    static float GetAnimatorClipLength(const A* animator, std::string_view animationName) {
        if (animator == nullptr) {
            LogMissingAnimator(animationName);
            return 0.0f;
        }
        return static_cast<float>(animator->GetClipLength(animationName));
    }

private:
    static void LogMissingAnimator(std::string_view animationName);
    Engine::Coroutine Start(Engine::Behaviour* host, float delayTime, Action action);
    static Engine::Routine WaitSecondsThenCall(double seconds, Action action);
    static Engine::Routine WaitFramesThenCall(int count, Action action);
};

}  // namespace Orvyn::Foundation
