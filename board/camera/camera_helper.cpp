/*
 * Sizes an orthographic camera so that the board fits between two bars, and finds the board's
 * centre. Start stores the camera in the static coreCamera before fitting, as both other methods
 * read it from there; without one, sizing logs an error and the centre falls back to the rect
 * transform.
 */
#include "board/camera/camera_helper.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/layout/safe_area_utility.h"

namespace Orvyn::CoreGame {

Engine::Ref<Engine::Camera> CameraHelper::coreCamera;

void CameraHelper::Start() {
    coreCamera = gameObject()->GetComponent<Engine::Camera>();
    SetOrthographicSize();
}

void CameraHelper::SetOrthographicSize() {
    Engine::Camera* camera = coreCamera.get();
    if (!camera) {
        Engine::Log::Error("[CameraHelper] There is no camera on " + gameObject()->name() + "; nothing is fitted.");
        return;
    }
    const Engine::Rect safe = UI::SafeAreaUtility::GetSafeArea();
    const float w = safe.width;
    const float h = safe.height;
    // A safe height of 2000 with bars of 10 and 15 percent leaves 1500.
    const float playable = h - h * topBarHeightInPercentage / 100.0f - h * bottomBarHeightInPercentage / 100.0f;
    if (w <= 0.0f || playable <= 0.0f) {
        Engine::Log::Error("[CameraHelper] The bars leave no room on the screen; the camera keeps its size.");
        return;
    }
    // The orthographic size is half the view's height in world units. At height 2000 and playable
    // 1500, width 1600 gives 9 / 1500 * 2000 * 0.5 = 6, and width 1000 gives 2000 * 8 / 1000 * 0.5
    // = 8.
    if (w > playable)
        camera->SetOrthographicSize(kRowsToFill / playable * h * 0.5f);
    else
        camera->SetOrthographicSize(h * kColumnsToFill / w * 0.5f);
}

Engine::Vector3 CameraHelper::FindCenterPositionForBoard() const {
    Engine::Camera* camera = coreCamera.get();
    if (!camera) return _rectTransform ? _rectTransform->position() : Engine::Vector3{};
    const Engine::Rect safe = UI::SafeAreaUtility::GetSafeArea();
    const float h = safe.height;
    Engine::Vector3 centre =
        camera->ScreenToWorldPoint({safe.width / 2.0f, (h - h * topBarHeightInPercentage / 100.0f) / 2.0f, 0.0f});
    if (_rectTransform) centre.y = _rectTransform->position().y;
    return centre;
}

}  // namespace Orvyn::CoreGame
