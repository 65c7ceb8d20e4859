#pragma once

#include "engine/core/ref.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/i_camera_ref_holder.h"

namespace Orvyn::UI {

// Holds the two cameras others look up: the one that draws the merge board (rays, drag
// positions, canvases and flights start from it) and the home screen's.
class CameraRefHolder : public KestrunFramework::CustomBehaviour, public ICameraRefHolder {
public:
    Engine::Ref<Engine::Camera> _gameplayCamera;
    Engine::Ref<Engine::Camera> _metaCamera;

    Engine::Camera* gameplayCamera() const override { return _gameplayCamera.get(); }
    Engine::Camera* metaCamera() const { return _metaCamera.get(); }
};

}  // namespace Orvyn::UI
