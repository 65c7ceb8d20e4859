#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/curves/gradient.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/toasts/i_event_token_toast_message_animation.h"

namespace Orvyn::UI {

// A token sprite that floats up from a board point and fades (the toast of each merge that
// earns event tokens). The toast manager copies the template for every toast; the copy
// destroys itself at the end of its fade.
class EventTokenToastMessageAnimation : public KestrunFramework::CustomBehaviour,
                                        public IEventTokenToastMessageAnimation {
public:
    float animationTime = 1.0f;
    Engine::AnimationCurve positionAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::SpriteRenderer> eventTokenImage;
    Engine::Ref<Engine::SpriteRenderer> textImage;
    Engine::Gradient colorGradient;
    // The travel of the toast, in world units.
    Engine::Vector3 offsetVector{0, 1, 0};

    void PlayToastMessageAnimation(const Engine::Vector3& startPos, Engine::Sprite* image) override;

private:
    Engine::Routine Animate();

    Engine::Vector3 startPosition{};
    Engine::Vector3 endPosition{};
    Engine::Ref<Engine::Transform> objectToAnimate;
};

}  // namespace Orvyn::UI
