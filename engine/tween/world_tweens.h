#pragma once

#include "engine/math/color.h"
#include "engine/tween/tweens.h"

namespace Engine {

class Camera;
class SpriteRenderer;

// Shortcuts on world objects; like the others, each targets its object.
namespace Tweens {

TweenerHandle<float> Fade(SpriteRenderer* renderer, float endAlpha, float duration);
TweenerHandle<Color> ColorTo(SpriteRenderer* renderer, const Color& endValue, float duration);
TweenerHandle<float> OrthoSize(Camera* camera, float endValue, float duration);

}  // namespace Tweens
}  // namespace Engine
