#pragma once

namespace Engine {
class Camera;
}

namespace Orvyn::UI {

// What currency flights need of the holder of the camera references: the gameplay camera
// that turns world points into viewport points.
struct ICameraRefHolder {
    virtual ~ICameraRefHolder() = default;
    virtual Engine::Camera* gameplayCamera() const = 0;
};

}  // namespace Orvyn::UI
