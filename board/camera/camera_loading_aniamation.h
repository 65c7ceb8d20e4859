#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"

// Zooms the home camera from a start view to the view the size handler fitted, along a curve
// over the animation's time.
class CameraLoadingAniamation : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Camera> _metaCamera;
    // Seconds.
    float _cameraAnimationTime = 1.0f;
    Engine::Ref<Engine::Transform> startPos;
    Engine::AnimationCurve cameraAnimationCurve;
    float cameraStartOrthographicView = 5.0f;
    // Taken from the fitted camera when the zoom starts.
    float cameraEndOrthographicView = 0.0f;
    Engine::Vector3 cameraEndPosition{0.0f, 0.0f, 0.0f};

    void PlayLoadingAnimation();

private:
    Engine::Routine Zoom();
    void Apply(float t, const Engine::Vector3& fallbackStart);

    Engine::Coroutine _zoom;
};
