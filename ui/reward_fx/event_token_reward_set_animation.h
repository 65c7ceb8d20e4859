#pragma once

#include <functional>
#include <string>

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

// A reward set shown at a fixed place with a free-text quantity: it grows over a fading
// backdrop, sparkles while it waits, then chases its receiver and bursts there. The caller's
// start action runs just before it grows. Each use is a fresh copy of the template, which
// destroys itself a second after the landing.
class EventTokenRewardSetAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Image> _imageBG;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _rewardQuantity;
    Engine::AnimationCurve _scaleAnimatinoCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _startAlphaAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _endAlphaAnimationCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    Engine::Ref<Engine::RectTransform> _currencyCollectPSTransform;
    Engine::Ref<Engine::ParticleSystem> _currencyCollectPS;
    Engine::Ref<Engine::ParticleSystem> _currencyIdelPS;
    // Where the set comes into view; this object when none.
    Engine::Ref<Engine::Transform> _startTransform;
    Engine::Ref<Engine::Transform> _mid1_1;
    Engine::Ref<Engine::Transform> _mid1_2;
    float _itemCollectDelay = 0.2f;
    float animationTime = 0.6f;
    float scaleAnimationTime = 0.3f;
    // Seconds between the pop-up and the flight.
    float waitTime = 0.5f;
    Engine::Ref<Engine::GameObject> tapBlockingObj;
    Engine::Vector3 _startScale{2, 2, 2};

    void PlayCollectAnimation(Engine::Transform* endTransform, Action onAnimationComplete,
                              Action onAnimationStartAction, Engine::Sprite* image, const std::string& rewardQuantity);
    void PlayCurrencyCollectionEffect(const Engine::Vector3& position);

private:
    Engine::Routine Animate();

    Engine::Ref<Engine::Transform> _endTransform;
    Action _onAnimationComplete;
    Action preAnimationAction;
    Engine::Color startColor;
    Engine::Color endColor;
    Engine::Vector3 _endScale{1, 1, 1};
};

}  // namespace Orvyn::UI
