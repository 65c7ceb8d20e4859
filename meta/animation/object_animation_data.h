#pragma once

#include "engine/math/vector3.h"

namespace Orvyn::MetaGame::Animation {

// Where a view's scale and fade go from and to, set by the view's template. The positions
// are kept as authored; the object animation does not move its target.
struct ObjectAnimationData {
    Engine::Vector3 startPosition{0, 0, 0};
    Engine::Vector3 endPosition{0, 0, 0};
    Engine::Vector3 startScale{1, 1, 1};
    Engine::Vector3 endScale{1, 1, 1};
    float startAlpha = 1;
    float endAlpha = 1;
};

}  // namespace Orvyn::MetaGame::Animation
