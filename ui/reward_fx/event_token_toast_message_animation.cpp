/*
 * Moves a toast from its start point along a fixed offset while tinting its sprites from a
 * gradient, then destroys its game object. The play call fills in both end points and chooses what
 * moves before it starts the routine, because the routine reads those fields in each frame.
 */
#include "ui/reward_fx/event_token_toast_message_animation.h"

#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void EventTokenToastMessageAnimation::PlayToastMessageAnimation(const Engine::Vector3& startPos, Engine::Sprite* image) {
    startPosition = startPos;
    endPosition = startPos + offsetVector;
    if (Engine::SpriteRenderer* token = eventTokenImage.get()) {
        token->SetSprite(image);
        objectToAnimate = token->transform();
    } else {
        // Without a token renderer the whole toast floats.
        objectToAnimate = transform();
    }
    StartCoroutine(Animate());
}

Engine::Routine EventTokenToastMessageAnimation::Animate() {
    // With a time of 2 the rate is 0.5, so frames of 0.02 seconds add 0.01 each. A time of zero or
    // less gives an infinite rate, which avoids a division by zero.
    const float rate = animationTime > 0 ? 1.0f / animationTime : Engine::Mathf::Infinity;
    float i = 0;
    do {
        i += Engine::Time::deltaTime() * rate;
        if (Engine::Transform* moved = objectToAnimate.get())
            moved->SetPosition(Engine::Vector3::LerpUnclamped(startPosition, endPosition,
                                                              positionAnimationCurve.Evaluate(i)));
        const Engine::Color color = colorGradient.Evaluate(i);
        if (Engine::SpriteRenderer* token = eventTokenImage.get()) token->SetColor(color);
        if (Engine::SpriteRenderer* text = textImage.get()) text->SetColor(color);
        co_await Engine::NextFrame{};
    } while (i < 1);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::UI
