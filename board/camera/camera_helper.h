#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The older board fit, with the bars above and below the board given in percent of the safe
// area's height: nine world units fill the height left between them on a screen wider than
// that height, eight fill the width otherwise.
class CameraHelper : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kRowsToFill = 9.0f;
    static constexpr float kColumnsToFill = 8.0f;

    float topBarHeightInPercentage = 0.0f;
    float bottomBarHeightInPercentage = 0.0f;
    // The camera of the last helper that started.
    static Engine::Ref<Engine::Camera> coreCamera;
    Engine::Ref<Engine::RectTransform> _rectTransform;

    void Start() override;
    void SetOrthographicSize();
    // The screen's centre left under the top bar, at the height of the rect transform.
    Engine::Vector3 FindCenterPositionForBoard() const;
};

}  // namespace Orvyn::CoreGame
