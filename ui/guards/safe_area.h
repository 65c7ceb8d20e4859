#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Kept for the scenes that carry it; it changes nothing. Panels are fitted to the safe area
// elsewhere.
class SafeArea : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::RectTransform> panelRect;

    void ApplySafeArea() {}
    // The screen's width and height in pixels.
    static std::pair<float, float> GetGameViewSize();
};

}  // namespace Orvyn::UI
