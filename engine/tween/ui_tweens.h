#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tweens.h"
#include "engine/tween/vibration.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Shortcuts on UI objects. Each targets its object (dies with it, found by Tweens::Kill on
// it); a null object gives a dead handle and a warning. Images and texts are graphics.
namespace Tweens {

// The alpha of a graphic's colour (rgb read afresh each step), or of a canvas group.
TweenerHandle<float> Fade(Graphic* graphic, float endAlpha, float duration);
TweenerHandle<float> Fade(CanvasGroup* group, float endAlpha, float duration);
TweenerHandle<Color> ColorTo(Graphic* graphic, const Color& endValue, float duration);
TweenerHandle<float> FillAmount(Image* image, float endValue, float duration);

TweenerHandle<Vector2> AnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
TweenerHandle<float> AnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
TweenerHandle<float> AnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
TweenerHandle<Vector2> SizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);

// Punches and shakes of the anchored position, as those of a transform's position.
TweenerHandle<Vector2> PunchAnchorPos(RectTransform* rect, const Vector2& punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f, bool snapping = false);
TweenerHandle<Vector2> ShakeAnchorPos(RectTransform* rect, float duration, const Vector2& strength, int vibrato = 10,
                                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector2> ShakeAnchorPos(RectTransform* rect, float duration, float strength = 100.0f, int vibrato = 10,
                                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

}  // namespace Tweens
}  // namespace Engine
