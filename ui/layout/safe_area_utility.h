#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace Orvyn::UI {

// The device's safe area and resolution in screen pixels (y from the bottom).
class SafeAreaUtility {
public:
    static Engine::Rect GetSafeArea();
    static Engine::Vector2 GetResolution();
};

}  // namespace Orvyn::UI
