#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/area_seams.h"

namespace Orvyn::MetaGame {

// The map camera's size by area: the later, larger areas (from 14 on) are seen at
// newCameraSize, the first thirteen at the size the camera had when this component started.
// Every area asks when its object becomes active. Until the component has started it knows no
// default, so an early area of 13 or below leaves the camera as it is.
class MetaCameraSizeController : public KestrunFramework::CustomBehaviour, public IMetaCameraSizeController {
public:
    // The last area seen at the default size.
    static constexpr std::int32_t kLastDefaultSizeArea = 13;

    Engine::Ref<Engine::Camera> camera;
    float newCameraSize = 0;
    // The camera's orthographic size at this component's first frame; 0 before.
    float defaultCameraSize = 0;

    void Start() override;
    void SetCameraSizeAccordingAreaNo(std::int32_t areaNo) override;

    // Raised with the area's number once the camera has been given its size for the area (not
    // when the size was left alone), so that a fit over the camera can follow.
    Engine::OwnedSignal<MetaCameraSizeController, std::int32_t> onCameraSized;
};

}  // namespace Orvyn::MetaGame
