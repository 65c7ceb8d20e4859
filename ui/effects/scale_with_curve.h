#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Scales an object along per-axis curves (a grow, a pulse, a pop), optionally looping, and
// back out in reverse. The curves give the scale itself, not a factor.
class ScaleWithCurve : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // The component's own object when empty.
    Engine::Ref<Engine::GameObject> SpriteObject;
    float time = 0.3f;
    float interval = 0;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    bool canScaleZ = false;
    // Unscaled seconds before a play on enable.
    float _delay = 0;
    Engine::AnimationCurve scaleCurveX = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurveY = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleCurveZ = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The last scale written.
    Engine::Vector3 scale = Engine::Vector3::one();

    // Stores the callback, stops the running animation and, when the object is active,
    // plays forward. A looping animation never calls back.
    void StartAnimation(Action onCompleteAnimation);
    // Stores the callback; plays only when no animation is held.
    void StartAnimationIfIdle(Action onCompleteAnimation);
    // Plays backwards at outSpeed times the forward speed; never loops.
    void StartReverseAnimation(Action onCompleteAnimation, float outSpeed);
    void StopAnimation();
    // The curves' values at 0 (z only with canScaleZ).
    void SetInitialScale();
    void ResetScale();
    void SetSprite();

    bool IsAnimating() const { return static_cast<bool>(_routine); }
    bool HasStoredCallback() const { return static_cast<bool>(_onCompleteAnimation); }

    void Awake() override;
    void OnEnable() override;

private:
    bool IsActive() const;
    Engine::Routine Play(Action onComplete, float rate, bool reverse);
    void Apply(float p);

    Action _onCompleteAnimation;
    Engine::Coroutine _routine;
};

}  // namespace Orvyn::UI
