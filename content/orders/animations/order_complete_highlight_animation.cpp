/*
 * Runs the picture's glow and the button's beat as one frame-by-frame routine. Enabling the
 * component starts the loop, and disabling it puts the button back to the scale recorded at its
 * first beat. PingPong and Beat give the default curves over 0 to 1, which the loop reads with
 * counters it advances by frame time. Picture and button are handled apart, so either may be
 * missing.
 */
#include "content/orders/animations/order_complete_highlight_animation.h"

#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

Engine::AnimationCurve OrderCompleteHighLightAnimation::PingPong() {
    Engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 1);
    curve.AddKey(1, 0);
    return curve;
}

Engine::AnimationCurve OrderCompleteHighLightAnimation::Beat() {
    Engine::AnimationCurve curve;
    curve.AddKey(0, 1);
    curve.AddKey(0.5f, 1.12f);
    curve.AddKey(1, 1);
    return curve;
}

void OrderCompleteHighLightAnimation::OnEnable() { StartCoroutine(GlowLoop()); }

void OrderCompleteHighLightAnimation::OnDisable() {
    if (_goButton && _buttonRestScale) _goButton->transform()->SetLocalScale(*_buttonRestScale);
}

void OrderCompleteHighLightAnimation::OnOrderComplete() { StartCoroutine(GlowLoop()); }

Engine::Routine OrderCompleteHighLightAnimation::GlowLoop() {
    // One routine for the grow-in, the pulses, the turn and the beats: a ready card glows for as
    // long as the player leaves it, and its frames allocate nothing.
    float scale = 0;
    float glow = 0;
    float beat = 1;
    float untilBeat = 0;
    Engine::Vector3 beatFrom = Engine::Vector3::one();
    while (true) {
        const float dt = Engine::Time::deltaTime();
        if (_glowImage) {
            Engine::Transform* picture = _glowImage->transform();
            if (scale < 1) {
                // At the default speed of 3 the grow-in takes about a third of a second; past 1
                // the scale is left alone.
                scale += dt * _scaleSpeed;
                picture->SetLocalScale(Engine::Vector3::one() * Engine::Mathf::Clamp01(_glowScaleCurve.Evaluate(scale)));
            }
            glow += dt * _speed;
            Engine::Color colour = _glowImage->color();
            // The curve's value is clamped, so alpha stays between the two ends. With the
            // defaults, a curve value of 0.5 gives 0.45 + 0.55 * 0.5 = 0.725.
            colour.a = _startValue + (_endvalue - _startValue) * Engine::Mathf::Clamp01(_glowCurve.Evaluate(glow));
            _glowImage->SetColor(colour);
            // The next pulse starts where this one ended.
            if (glow >= 1) glow = 0;
            picture->Rotate({0, 0, _rotationSpeed * dt});
        }
        if (_goButton) {
            Engine::Transform* button = _goButton->transform();
            // The wait starts at 0, so the first beat comes on the first frame. It is counted from
            // a beat's start: with the defaults a beat lasts 0.4 s of the 2 s, leaving about 1.6 s
            // of rest.
            untilBeat -= dt;
            if (untilBeat <= 0) {
                beatFrom = button->localScale();
                // Recorded once and kept across restarts, so OnDisable has the size from before
                // any beat.
                if (!_buttonRestScale) _buttonRestScale = beatFrom;
                beat = 0;
                untilBeat = _goButtonDelay;
            }
            if (beat < 1) {
                beat += dt * _goButtonAnimationSpeed;
                button->SetLocalScale(beatFrom * _goButtonScaleCurve.Evaluate(beat));
            }
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::CoreGame
