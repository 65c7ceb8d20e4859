/*
 * Zooms the home camera from a start view to an end view. PlayLoadingAnimation settles the end
 * size and starts the coroutine, Zoom advances the time frame by frame, and Apply turns that time
 * into a position and a size through the curve. _zoom holds the running coroutine so that a new
 * play can stop it.
 */
#include "board/camera/camera_loading_aniamation.h"

#include "board/camera/camera_size_handler.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"

void CameraLoadingAniamation::PlayLoadingAnimation() {
    if (!_metaCamera) {
        Engine::Log::Error("[CameraLoadingAniamation] No home camera is set; there is no zoom.");
        return;
    }
    const CameraSizeHandler* sizes = Require<CameraSizeHandler>();
    if (sizes && sizes->camera) {
        cameraEndOrthographicView = sizes->camera->orthographicSize();
    } else {
        // The home camera's own size is the nearest thing to a fitted view.
        cameraEndOrthographicView = _metaCamera->orthographicSize();
    }
    // Two zooms at once would both write the camera in each frame.
    if (_zoom) StopCoroutine(_zoom);
    _zoom = StartCoroutine(Zoom());
}

Engine::Routine CameraLoadingAniamation::Zoom() {
    // Without a start marker the zoom starts where the camera stands now.
    const Engine::Vector3 from = _metaCamera->transform()->position();
    if (_cameraAnimationTime <= 0.0f) {
        Engine::Log::Warning("[CameraLoadingAniamation] The zoom has no time; the end view is shown at once.");
        Apply(1.0f, from);
        _zoom = {};
        co_return;
    }
    const float rate = 1.0f / _cameraAnimationTime;
    float t = 0.0f;
    do {
        // Checked after each wait, as the camera may be gone by the next frame.
        if (!_metaCamera) co_return;
        t += Engine::Time::deltaTime() * rate;
        // The last t can pass 1: a 2-second zoom at 0.3 seconds a frame adds 0.15 each time and
        // ends on 1.05.
        Apply(t, from);
        co_await Engine::NextFrame{};
    } while (t < 1.0f);
    _zoom = {};
}

void CameraLoadingAniamation::Apply(float t, const Engine::Vector3& fallbackStart) {
    Engine::Camera* camera = _metaCamera.get();
    if (!camera) return;
    const float k = cameraAnimationCurve.Evaluate(t);
    // The marker is read anew on each call, but the fallback was taken once before the zoom; the
    // camera's current position would shift with every step.
    const Engine::Vector3 from = startPos ? startPos->position() : fallbackStart;
    camera->transform()->SetPosition(from + (cameraEndPosition - from) * k);
    // From size 10 to 6, a curve value of 0.5 gives 8.
    camera->SetOrthographicSize(cameraStartOrthographicView +
                                (cameraEndOrthographicView - cameraStartOrthographicView) * k);
}
