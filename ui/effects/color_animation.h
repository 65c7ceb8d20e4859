#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Fades a world sprite between two colours along a curve, on a tween that ignores the time
// scale and is identified by the component.
class ColorAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float time = 1;
    bool playOnEnable = false;
    bool loop = false;
    Engine::Color startColor = Engine::Color::white();
    Engine::Color endColor = Engine::Color::white();
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    void StartAnimation();
    // Kills the tween and puts startColor back.
    void StopAnimation();
    bool IsAnimating() const { return static_cast<bool>(_animationTween); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::TweenHandle _animationTween;
};

// Blinks a UI image between its own colour and another along a curve.
class UIColorAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> ObjectImage;
    bool playOnAwake = false;
    bool playOnEnable = false;
    bool loop = false;
    Engine::Color endColor = Engine::Color::white();
    float timeBlink = 0.6f;
    Engine::AnimationCurve alphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Captured from the image.
    Engine::Color startColor = Engine::Color::white();

    // Stops a running blink and starts again.
    void StartAnimation();
    void StartAnimationIfIdle();
    void StopAnimation();
    bool IsAnimating() const { return static_cast<bool>(_routine); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CaptureColour();
    Engine::Routine Blink();

    Engine::Coroutine _routine;
};

}  // namespace Orvyn::UI
