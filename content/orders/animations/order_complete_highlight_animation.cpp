#include "content/orders/animations/order_complete_highlight_animation.h"

#include "engine/loop/time.h"
#include "engine/math/mathf.h"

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
    StartCoroutine(ScaleIn());
    StartCoroutine(ButtonPulseLoop());
    StartCoroutine(Rotation());
    while (true) co_await GlowPulse();
}

Engine::Routine OrderCompleteHighLightAnimation::ScaleIn() {
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _scaleSpeed;
        if (_glowImage)
            _glowImage->transform()->SetLocalScale(Engine::Vector3::one() *
                                                   Engine::Mathf::Clamp01(_glowScaleCurve.Evaluate(t)));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine OrderCompleteHighLightAnimation::GlowPulse() {
    float t = 0;
    // A curve of no length would spin here without ever yielding.
    do {
        t += Engine::Time::deltaTime() * _speed;
        if (_glowImage) {
            Engine::Color colour = _glowImage->color();
            colour.a = _startValue + (_endvalue - _startValue) * Engine::Mathf::Clamp01(_glowCurve.Evaluate(t));
            _glowImage->SetColor(colour);
        }
        co_await Engine::NextFrame{};
    } while (t < 1);
}

Engine::Routine OrderCompleteHighLightAnimation::Rotation() {
    while (true) {
        if (_glowImage) _glowImage->transform()->Rotate({0, 0, _rotationSpeed * Engine::Time::deltaTime()});
        co_await Engine::NextFrame{};
    }
}

Engine::Routine OrderCompleteHighLightAnimation::ButtonPulseLoop() {
    while (true) {
        StartCoroutine(ButtonPulse());
        co_await Engine::WaitForSeconds(_goButtonDelay);
    }
}

Engine::Routine OrderCompleteHighLightAnimation::ButtonPulse() {
    if (!_goButton) co_return;
    Engine::Ref<Engine::Transform> button(_goButton->transform());
    const Engine::Vector3 s0 = button->localScale();
    if (!_buttonRestScale) _buttonRestScale = s0;
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _goButtonAnimationSpeed;
        if (!button) co_return;
        button->SetLocalScale(s0 * _goButtonScaleCurve.Evaluate(t));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::CoreGame
