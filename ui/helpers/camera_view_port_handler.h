#pragma once

#include "engine/core/ref.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Fits its camera's viewport between the safe area's bottom band (with the banner advert)
// and its top; x and width are kept.
class CameraViewPortHandler : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Camera> camera;

    void ApplySafeArea();
    // The map screen reserves a fixed 180 pixels in place of the banner.
    void ApplySafeAreaForMetaSetup();

private:
    void Apply(float bottomBand);
};

}  // namespace Orvyn::UI
