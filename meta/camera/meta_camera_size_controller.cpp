/*
 * Switches the camera between a recorded default and a second orthographic size by area number,
 * then signals the area to listeners.
 */
#include "meta/camera/meta_camera_size_controller.h"

#include <string>

#include "engine/core/log.h"

namespace Orvyn::MetaGame {

void MetaCameraSizeController::Start() {
    if (Engine::Camera* eye = camera.get()) defaultCameraSize = eye->orthographicSize();
}

void MetaCameraSizeController::SetCameraSizeAccordingAreaNo(std::int32_t areaNo) {
    Engine::Camera* eye = camera.get();
    if (!eye) {
        Engine::Log::Warning("[MetaCameraSizeController] No camera is set; area " + std::to_string(areaNo) +
                             " keeps the camera's size");
        return;
    }
    if (areaNo > kLastDefaultSizeArea) {
        eye->SetOrthographicSize(newCameraSize);
    } else if (defaultCameraSize != 0) {
        eye->SetOrthographicSize(defaultCameraSize);
    } else {
        // A default of 0 means no size has been recorded yet; returning here also skips the
        // signal, since the camera was not changed.
        return;
    }
    onCameraSized.Invoke(areaNo);
}

}  // namespace Orvyn::MetaGame
