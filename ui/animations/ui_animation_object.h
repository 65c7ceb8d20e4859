#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/animations/object_animation_data.h"

namespace Orvyn::UI {

// One animated part of a view under UIAnimationHandler: its own entry and exit motion. A
// motion waits its delay in game time, then runs on scaled time (it slows and stops with the
// game's time scale). It runs on this component: deactivating the part stops it without a
// callback.
class UIAnimationObject : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Transform> obj;
    bool isInAnimation = false;
    ObjectAnimationData inAnimationData;
    bool isOutAnimation = false;
    ObjectAnimationData outAnimationData;
    Engine::Ref<Engine::CanvasGroup> cg;
    // Take the laid-out position as the entry's end and the exit's start, the first time the
    // part enters.
    bool canGetPositionRuntime = false;

    // Stops a motion that has not ended (back to the entry start pose) and starts the entry,
    // when the part has one and is active in the hierarchy. No callback.
    void PlayInAnimation();
    // With canGetPositionRuntime, once: the current local position becomes the entry's end and
    // the exit's start. The handler takes it before it puts the part into its entry start
    // pose, which would otherwise be what is taken.
    void CaptureRuntimePosition();
    // Stops a running motion where it is and starts the exit, which calls onComplete at its
    // end; without an exit, or on an inactive part, onComplete is never called.
    void PlayOutAnimation(Action onComplete);
    // Applies every enabled channel of the motion at the curves' value for `value`.
    void SetInAnimationData(float value);
    void SetOutAnimationData(float value);

    bool IsAnimating() const { return routine_.IsRunning(); }

    // Authoring helpers: the part's own rectangle and canvas group, and copies of its current
    // values into the records (when the direction's and the channel's flags are set).
    void GetData();
    void SetCurrentPositionAsInAnimationStartPosition();
    void SetCurrentPositionAsInAnimationEndPosition();
    void SetCurrentPositionAsOutAnimationStartPosition();
    void SetCurrentPositionAsOutAnimationEndPosition();
    void SetCurrentRotationAsInAnimationStartRotation();
    void SetCurrentRotationAsInAnimationEndRotation();
    void SetCurrentRotationAsOutAnimationStartRotation();
    void SetCurrentRotationAsOutAnimationEndRotation();
    void SetCurrentScaleAsInAnimationStartScale();
    void SetCurrentScaleAsInAnimationEndScale();
    void SetCurrentScaleAsOutAnimationStartScale();
    void SetCurrentScaleAsOutAnimationEndScale();
    void SetCurrentAlphaAsInAnimationStartAlpha();
    void SetCurrentAlphaAsInAnimationEndAlpha();
    void SetCurrentAlphaAsOutAnimationStartAlpha();
    void SetCurrentAlphaAsOutAnimationEndAlpha();

private:
    enum class Channel { Position, Rotation, Scale, Alpha };
    void ApplyChannels(const ObjectAnimationData& data, float progress);
    Engine::Routine DoAnimation(ObjectAnimationData data, Action onComplete);
    void CopyCurrent(bool entry, Channel channel, bool toStart);

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
