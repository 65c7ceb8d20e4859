#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Orvyn::UI {

// A token with its count ("x5") pops up where it was earned over a fading-in backdrop, then
// flies along a curve to the event's bar or icon and bursts there. Each use is a fresh copy
// of the template, which destroys itself a second after the landing.
class EventTokenCollectAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Image> _imageBG;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _tokenCount;
    Engine::AnimationCurve _positionAnimatinoCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _scaleAnimatinoCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _alphaAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> _currencyCollectPSTransform;
    Engine::Ref<Engine::ParticleSystem> _currencyCollectPS;
    Engine::Ref<Engine::ParticleSystem> _currencyInPS;
    Engine::Ref<Engine::Transform> _mid1;
    Engine::Ref<Engine::Transform> _mid2;
    float _itemCollectDelay = 0.2f;
    float animationTime = 0.6f;
    float scaleAnimationTime = 0.3f;
    Engine::Ref<Engine::GameObject> tapBlockingObj;
    Engine::Vector3 _startScale{2, 2, 2};

    // The receiver's position is read every frame, so a scrolling bar is followed.
    void PlayCollectAnimation(const Engine::Vector3& startPosition, Engine::Transform* endTransform,
                              Action onAnimationComplete, Engine::Sprite* image, std::int32_t tokenCount);
    void PlayCurrencyCollectionEffect(const Engine::Vector3& position);

private:
    Engine::Routine Animate();

    Engine::Vector3 _startPosition{};
    Engine::Ref<Engine::Transform> _endTransform;
    Action _onAnimationComplete;
    Engine::Color startColor;
    Engine::Color endColor;
    Engine::Vector3 _endScale{1, 1, 1};
};

}  // namespace Orvyn::UI
