#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The endless glow of a complete order: the glow grows in, turns and pulses its alpha, and the
// serve button beats every few seconds. Its routines stop with the object (hidden when the
// order stops being complete) and start again from the grow-in when it shows again.
// It lives on a template copied without the component library, so it is never filed there.
class OrderCompleteHighLightAnimation : public KestrunFramework::CustomBehaviour {
public:
    float _speed = 1.0f;
    Engine::Ref<Engine::Image> _glowImage;
    float _startValue = 0.45f;
    float _endvalue = 1.0f;
    // Degrees a second.
    float _rotationSpeed = 30.0f;
    Engine::Ref<Engine::Button> _goButton;
    float _goButtonAnimationSpeed = 2.5f;
    float _goButtonDelay = 2.0f;
    float _scaleSpeed = 3.0f;
    Engine::AnimationCurve _glowCurve = PingPong();
    Engine::AnimationCurve _goButtonScaleCurve = Beat();
    Engine::AnimationCurve _glowScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void OnEnable() override;
    // A beat cut short by the order turning not ready leaves the button at its rest size, so
    // the next beats do not grow it from where this one stopped.
    void OnDisable() override;
    // Another glow loop beside the running one (nothing in the game starts it).
    void OnOrderComplete();

private:
    static Engine::AnimationCurve PingPong();
    static Engine::AnimationCurve Beat();
    Engine::Routine GlowLoop();

    std::optional<Engine::Vector3> _buttonRestScale;
};

}  // namespace Orvyn::CoreGame
