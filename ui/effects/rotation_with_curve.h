#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Turns an hourglass icon by half a turn along a curve, pauses, and repeats; it starts by
// itself whenever it is enabled.
class RotationWithCurve : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::RectTransform> hourGlassRect;
    Engine::AnimationCurve hourglassAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool isLooping = true;
    bool isDelayApplicable = false;
    float delay = 0;
    float interval = 0.2f;
    float time = 0.8f;

    // Stops the turn and starts it again.
    void startHourGlassAnimation();
    // Takes the component's own rectangle when none is set.
    void SetSprite();

    void OnEnable() override;

private:
    Engine::Routine Turn();

    Engine::Coroutine _routine;
};

}  // namespace Orvyn::UI
