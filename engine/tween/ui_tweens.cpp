/*
 * Makes tweens that read and write one property of a UI component: colour, alpha, fill amount,
 * anchored position or size. A shortcut supplies a name, a getter and a setter, and ComponentTween
 * does the rest. Punches and shakes go through VibrationTween instead, with a list of offsets
 * worked out before the tween is made. Setters for one channel or axis read the whole value and
 * write it back with that part changed, so tweens on different parts can run together.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/math/mathf.h"
#include "engine/tween/component_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Tweens {

using TweenDetail::ComponentTween;
using TweenDetail::VibrationTween;

namespace {

// Named functions because the whole-position tween, the punch and the shake share them.
Vector2 GetAnchored(RectTransform& r) { return r.anchoredPosition(); }
void SetAnchored(RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }

// The axis indexes a Vector2, 0 for x and 1 for y. It is captured by value because the lambdas
// outlive this call inside the tween.
TweenerHandle<float> AnchorAxis(RectTransform* rect, const char* what, int axis, float endValue, float duration,
                                bool snapping) {
    return ComponentTween<float>(
               rect, what, [axis](RectTransform& r) { return r.anchoredPosition()[axis]; },
               [axis](RectTransform& r, float v) {
                   // Read afresh at each step, so the other axis keeps what was last written to
                   // it: if x is due to be 40 and another tween has just moved y to 7, the result
                   // is (40, 7).
                   Vector2 p = r.anchoredPosition();
                   p[axis] = v;
                   r.SetAnchoredPosition(p);
               },
               endValue, duration)
        .SetSnapping(snapping);
}

}  // namespace

TweenerHandle<float> Fade(Graphic* graphic, float endAlpha, float duration) {
    return ComponentTween<float>(
        graphic, "Fade", [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

TweenerHandle<float> Fade(CanvasGroup* group, float endAlpha, float duration) {
    return ComponentTween<float>(
        group, "Fade", [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
        endAlpha, duration);
}

// Writes alpha along with rgb, so a Fade running on the same graphic competes for the alpha and
// the later write stands.
TweenerHandle<Color> ColorTo(Graphic* graphic, const Color& endValue, float duration) {
    return ComponentTween<Color>(
        graphic, "ColorTo", [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.SetColor(c); },
        endValue, duration);
}

TweenerHandle<float> FillAmount(Image* image, float endValue, float duration) {
    // The end is clamped so that the whole duration is used: from 0 to an unclamped 1.5 at a
    // linear ease, the image would be full two thirds of the way through. The setter clamps as
    // well, for eases that overshoot.
    return ComponentTween<float>(
        image, "FillAmount", [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(Mathf::Clamp01(v)); }, Mathf::Clamp01(endValue), duration);
}

TweenerHandle<Vector2> AnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return ComponentTween<Vector2>(rect, "AnchorPos", GetAnchored, SetAnchored, endValue, duration).SetSnapping(snapping);
}
TweenerHandle<float> AnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    return AnchorAxis(rect, "AnchorPosX", 0, endValue, duration, snapping);
}
TweenerHandle<float> AnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    return AnchorAxis(rect, "AnchorPosY", 1, endValue, duration, snapping);
}

TweenerHandle<Vector2> SizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return ComponentTween<Vector2>(
               rect, "SizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
               [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }, endValue, duration)
        .SetSnapping(snapping);
}

TweenerHandle<Vector2> PunchAnchorPos(RectTransform* rect, const Vector2& punch, float duration, int vibrato,
                                      float elasticity, bool snapping) {
    // A one-second punch at vibrato 10 gives ten swings and a closing zero, eleven offsets in all.
    return VibrationTween<Vector2>(rect, "PunchAnchorPos", GetAnchored, SetAnchored,
                                   TweenDetail::PunchOffsets(Vector3(punch), duration, vibrato, elasticity), duration,
                                   snapping);
}

TweenerHandle<Vector2> ShakeAnchorPos(RectTransform* rect, float duration, const Vector2& strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // A null target leaves before ShakeOffsets is called, because that call draws random numbers
    // and would shift those that later shakes get. The punch needs no such test, as it draws none.
    if (!rect) return ComponentTween<Vector2>(rect, "ShakeAnchorPos", GetAnchored, SetAnchored, {}, 0.0f);
    // The random numbers are drawn now, not while the shake plays, so a ScopedRandomSource need
    // only live across this call.
    return VibrationTween<Vector2>(rect, "ShakeAnchorPos", GetAnchored, SetAnchored,
                                   TweenDetail::ShakeOffsets(duration, Vector3(strength), vibrato, randomness, fadeOut,
                                                             mode, randomSource()),
                                   duration, snapping);
}

TweenerHandle<Vector2> ShakeAnchorPos(RectTransform* rect, float duration, float strength, int vibrato,
                                      float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeAnchorPos(rect, duration, Vector2(strength, strength), vibrato, randomness, snapping, fadeOut, mode);
}

}  // namespace Engine::Tweens
