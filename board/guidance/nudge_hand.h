#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Image;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// The idle nudge's pointing hand: it slides in onto its target while it fades in, presses
// once or twice, and keeps tapping there, following the target if it moves. Only a pointer:
// it takes no input. The side boards drive it through OnTapAnimation and DeActivateHand.
//
// It draws on an overlay canvas, above the board and the bars, so a target may be a board
// item (seen through the main camera) or a button of any canvas.
class NudgeHand : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // ---- Set by the builder ----
    Engine::Ref<Engine::Transform> handTransform;
    Engine::Ref<Engine::Image> hand;
    // 0: the open hand, 1: the pressing hand.
    std::vector<Engine::Ref<Engine::Sprite>> hands;
    float speed = 4.0f;           // follow and curve progress per second
    float handInOutSpeed = 3.0f;  // fade progress per second
    float tappingspeed = 0.3f;    // seconds, the base period of a tap
    Engine::AnimationCurve animationCurve;
    Engine::Ref<Engine::ParticleSystem> tapPs;
    // The target, set before each nudge; the end of the curved drag.
    Engine::Ref<Engine::Transform> startPosition;
    Engine::Ref<Engine::Transform> endPosition;

    Action nextAnimation;
    Action currentAnimation;
    Engine::Coroutine tapAnimation;
    Engine::Coroutine moveAnimation;

    void OnDisable() override;

    // The nudge's entry point: in, then tapping on the target.
    void OnTapAnimation(bool doubleTapEnable);
    // Stops everything, hides the hand and puts it back at its rest point.
    void DeActivateHand();
    void HandIn(bool doubleTapEnable);
    void HandOut();
    void HandTapAnimation();
    void HandMoveAnimationNew(bool ismove);
    void HandMoveWithCurve();

    // Where a target is drawn, in the hand's canvas (screen pixels, y up); none for a target
    // that no camera shows.
    static std::optional<Engine::Vector3> ScreenPointOf(const Engine::Transform* target);
    // The sprite shown now: 0 open, 1 pressing.
    size_t ShownSprite() const { return _shown; }

private:
    Engine::Routine FadeIn(bool doubleTapEnable);
    Engine::Routine SlideIn();
    Engine::Routine SinglePress();
    Engine::Routine DoublePress();
    Engine::Routine Tapping();
    Engine::Routine CurvedDrag();
    Engine::Routine Release();
    Engine::Routine FadeOut();

    // The hand's rest point: the middle of its canvas.
    Engine::Vector3 RestPoint() const;
    std::optional<Engine::Vector3> TargetPoint() const { return ScreenPointOf(startPosition.get()); }
    void Place(const Engine::Vector3& point);
    void ShowSprite(size_t index);
    void SetAlpha(float alpha);
    void PlayParticles();

    size_t _shown = 0;
};

}  // namespace Orvyn::CoreGame
