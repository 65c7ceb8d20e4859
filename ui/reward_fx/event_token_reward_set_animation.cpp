/*
 * Plays a reward's token in one routine: a delay, the start action, a growth from normal size over
 * the fading backdrop, a pause with an idle effect, then the flight, the burst and the completion
 * action, after which the object destroys itself. The play call fills the fields that Animate
 * reads while it runs, so an object carries one flight at a time. The two actions bracket the
 * visible part: one runs just before the token appears, the other at the landing.
 */
#include "ui/reward_fx/event_token_reward_set_animation.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/reward_fx/flight_path.h"
#include "ui/reward_fx/token_fx_parts.h"

namespace Orvyn::UI {

using Engine::Vector3;

using TokenFxParts::RateOf;

void EventTokenRewardSetAnimation::PlayCollectAnimation(Engine::Transform* endTransform, Action onAnimationComplete,
                                                        Action onAnimationStartAction, Engine::Sprite* image,
                                                        const std::string& rewardQuantity) {
    if (_image) _image->SetSprite(image);
    if (_rewardQuantity) _rewardQuantity->SetText(rewardQuantity);
    _endTransform = endTransform;
    _onAnimationComplete = std::move(onAnimationComplete);
    preAnimationAction = std::move(onAnimationStartAction);
    // Without a start transform the token is prepared at this object's own position.
    const TokenFxParts::Prepared prepared = TokenFxParts::Prepare(_image.get(), _imageBG.get(), _startTransform ? _startTransform->position() : transform()->position());
    _endScale = prepared.endScale;
    startColor = prepared.startColor;
    endColor = prepared.endColor;
    StartCoroutine(Animate());
    if (Engine::GameObject* blocker = tapBlockingObj.get()) blocker->SetActive(true);
}

void EventTokenRewardSetAnimation::PlayCurrencyCollectionEffect(const Vector3& position) {
    TokenFxParts::Burst(_currencyCollectPSTransform.get(), _currencyCollectPS.get(), position);
}

Engine::Routine EventTokenRewardSetAnimation::Animate() {
    co_await Engine::WaitForSeconds(_itemCollectDelay);
    // Emptying the field first means the start action runs once, even if it reaches back into this
    // object.
    Action start = std::move(preAnimationAction);
    preAnimationAction = nullptr;
    if (start) start();
    Engine::Ref<Engine::Transform> token(_image ? _image->transform() : nullptr);
    if (token) token->gameObject()->SetActive(true);
    const Vector3 one(1, 1, 1);
    float rate = RateOf(scaleAnimationTime);
    float i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        TokenFxParts::Fade(_imageBG.get(), endColor, _startAlphaAnimationCurve.Evaluate(i));
        // The curve blends from scale 1 rather than from 0: with a _startScale of 2, curve values
        // of 0, 0.5 and 1 give scales of 1, 1.5 and 2.
        if (token) token->SetLocalScale(one + (_startScale - one) * _scaleAnimatinoCurve.Evaluate(i));
        co_await Engine::NextFrame{};
    }
    if (Engine::ParticleSystem* idle = _currencyIdelPS.get()) {
        idle->gameObject()->SetActive(true);
        idle->Play();
    }
    co_await Engine::WaitForSeconds(waitTime);
    // The reference is read again because the effect may have been destroyed during the wait.
    if (Engine::ParticleSystem* idle = _currencyIdelPS.get()) idle->Stop();
    rate = RateOf(animationTime);
    i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        const float p = std::clamp(i, 0.0f, 1.0f);
        // The flight drives the backdrop with a second alpha curve, still against endColor, so how
        // it looks in flight is set apart from the way it came in.
        TokenFxParts::Fade(_imageBG.get(), endColor, _endAlphaAnimationCurve.Evaluate(i));
        if (token) {
            // The token chases a curve that starts where it is now.
            const Vector3 from = token->position();
            // A lost receiver makes the token's present place the end, so it is no longer drawn to
            // a target, though control points can still bend its path.
            const Vector3 end = _endTransform ? _endTransform->position() : from;
            const Vector3 mid1 = _mid1_1 ? _mid1_1->position() : from;
            const Vector3 mid2 = _mid1_2 ? _mid1_2->position() : end;
            // As the start moves along with the token, each step is taken over what remains of the
            // way. Where the token is at a given p therefore depends on the frames before it,
            // unlike on a curve with a fixed start.
            token->SetPosition(FlightPath::Cubic(from, mid1, mid2, end, p));
            token->SetLocalScale(Vector3::LerpUnclamped(_startScale, _endScale, p));
        }
        co_await Engine::NextFrame{};
    }
    // Read before the token is hidden; if the token is gone, the burst plays at this object
    // instead.
    PlayCurrencyCollectionEffect(token ? token->position() : transform()->position());
    Action done = std::move(_onAnimationComplete);
    _onAnimationComplete = nullptr;
    if (done) done();
    if (token) token->gameObject()->SetActive(false);
    // Leaves the burst a second before the object goes, with taps blocked for that time.
    co_await Engine::WaitForSeconds(1.0f);
    if (Engine::GameObject* blocker = tapBlockingObj.get()) blocker->SetActive(false);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::UI
