#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Image;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// The tutorial's pointing hand: it fades in at its start, presses, and then taps on the
// spot or drags to its end and back in a loop, until it is hidden or another animation
// replaces it. Starts and ends may be UI or board objects; the hand follows them.
class TutorialHandAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> handTransform;
    Engine::Ref<Engine::Image> hand;
    // 0: the open hand, 1: the pressing hand.
    std::vector<Engine::Ref<Engine::Sprite>> hands;
    float speed = 1.0f;           // move progress per second
    float handInOutSpeed = 2.0f;  // fade progress per second
    float tappingspeed = 0.3f;    // seconds per tap pose
    Engine::AnimationCurve animationCurve;
    Engine::Ref<Engine::Transform> startPosition;
    Engine::Ref<Engine::Transform> endPosition;
    Engine::Ref<Engine::ParticleSystem> tapPs;
    std::function<void()> nextAnimation;
    std::function<void()> currentAnimation;
    Engine::Coroutine tapAnimation;
    Engine::Coroutine moveAnimation;

    void OnTapAnimation();
    void PlayHandMove();
    void PlayHandMoveWithCurve();
    void HandIn();
    void HandOut();
    void OnStopTapping();
    void ResetHand();

    // The hand's world position for a target, in the hand's own space.
    bool PlaceAt(const Engine::Transform* target);

private:
    Engine::Routine HandInAnimation();
    Engine::Routine HandOutAnimation();
    Engine::Routine TappingLoop();
    // The hand in, then the move along the path (straight or curved), again and again.
    void StartMoveLoop(bool curved);
    Engine::Routine MoveRoutine(bool curved);
    void ShowSprite(size_t index);
    void SetAlpha(float alpha);
    void PlayParticles();
    void StopParticles();
    bool PlaceBetween(float t, bool curved);
};

}  // namespace Orvyn::CoreGame
