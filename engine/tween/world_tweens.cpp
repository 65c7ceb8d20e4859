/*
 * Tweens a sprite renderer's colour or alpha and a camera's orthographic size, by giving
 * ComponentTween a getter and a setter on the component.
 */
#include "engine/tween/world_tweens.h"

#include "engine/tween/component_tween.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace Engine::Tweens {

using TweenDetail::ComponentTween;

TweenerHandle<float> Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return ComponentTween<float>(
        renderer, "Fade", [](SpriteRenderer& r) { return r.color().a; },
        [](SpriteRenderer& r, float a) {
            // Starts from the colour as it is at this step, so rgb values set by other code during
            // the fade are kept.
            Color c = r.color();
            c.a = a;
            r.SetColor(c);
        },
        endAlpha, duration);
}

TweenerHandle<Color> ColorTo(SpriteRenderer* renderer, const Color& endValue, float duration) {
    return ComponentTween<Color>(
        renderer, "ColorTo", [](SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, const Color& c) { r.SetColor(c); }, endValue, duration);
}

// Sizes reach the camera unclamped, so an ease that overshoots takes the view past endValue before
// it settles.
TweenerHandle<float> OrthoSize(Camera* camera, float endValue, float duration) {
    return ComponentTween<float>(
        camera, "OrthoSize", [](Camera& c) { return c.orthographicSize(); },
        [](Camera& c, float size) { c.SetOrthographicSize(size); }, endValue, duration);
}

}  // namespace Engine::Tweens
