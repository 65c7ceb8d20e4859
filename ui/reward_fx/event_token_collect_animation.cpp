/*
 * Plays one token flight as a single routine: a delay, a pop-up over the fading backdrop, a curved
 * flight, then the burst, the caller's action and the object's own destruction.
 * PlayCollectAnimation stores everything the routine needs in fields before starting it, and
 * Animate reads those fields as it goes, so one object serves one flight at a time.
 */
#include "ui/reward_fx/event_token_collect_animation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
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

void EventTokenCollectAnimation::PlayCollectAnimation(const Vector3& startPosition, Engine::Transform* endTransform,
                                                      Action onAnimationComplete, Engine::Sprite* image,
                                                      std::int32_t tokenCount) {
    if (_image) _image->SetSprite(image);
    if (_tokenCount) _tokenCount->SetText("x" + std::to_string(tokenCount));
    _startPosition = startPosition;
    _endTransform = endTransform;
    _onAnimationComplete = std::move(onAnimationComplete);
    const TokenFxParts::Prepared prepared = TokenFxParts::Prepare(_image.get(), _imageBG.get(), startPosition);
    _endScale = prepared.endScale;
    startColor = prepared.startColor;
    endColor = prepared.endColor;
    // Start point, receiver, action, scale and colours must be in place by now, since the routine
    // takes no arguments.
    StartCoroutine(Animate());
    if (Engine::GameObject* blocker = tapBlockingObj.get()) blocker->SetActive(true);
}

void EventTokenCollectAnimation::PlayCurrencyCollectionEffect(const Vector3& position) {
    TokenFxParts::Burst(_currencyCollectPSTransform.get(), _currencyCollectPS.get(), position);
}

Engine::Routine EventTokenCollectAnimation::Animate() {
    co_await Engine::WaitForSeconds(_itemCollectDelay);
    Engine::Ref<Engine::Transform> token(_image ? _image->transform() : nullptr);
    if (token) token->gameObject()->SetActive(true);
    if (Engine::ParticleSystem* in = _currencyInPS.get()) {
        in->gameObject()->SetActive(true);
        in->Play();
    }
    float rate = RateOf(scaleAnimationTime);
    float i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        TokenFxParts::Fade(_imageBG.get(), endColor, _alphaAnimationCurve.Evaluate(i));
        // With the default linear curve and a start scale of 2, the token is at scale 1 halfway
        // through and at 2 when the flight begins.
        if (token) token->SetLocalScale(_startScale * _scaleAnimatinoCurve.Evaluate(i));
        co_await Engine::NextFrame{};
    }
    rate = RateOf(animationTime);
    i = 0;
    while (i < 1) {
        i += Engine::Time::deltaTime() * rate;
        // The curve shapes the movement only; the scale below follows plain progress, so the two
        // can run at different paces.
        const float p = std::clamp(_positionAnimatinoCurve.Evaluate(i), 0.0f, 1.0f);
        const Vector3 end = _endTransform ? _endTransform->position() : _startPosition;
        const Vector3 mid1 = _mid1 ? _mid1->position() : _startPosition;
        const Vector3 mid2 = _mid2 ? _mid2->position() : end;
        if (token) {
            token->SetPosition(FlightPath::Cubic(_startPosition, mid1, mid2, end, p));
            token->SetLocalScale(Vector3::LerpUnclamped(_startScale, _endScale, std::clamp(i, 0.0f, 1.0f)));
        }
        co_await Engine::NextFrame{};
    }
    PlayCurrencyCollectionEffect(token ? token->position() : _startPosition);
    // The action is taken out of the field before it runs, so the field is already empty if the
    // action comes back to this object.
    Action done = std::move(_onAnimationComplete);
    _onAnimationComplete = nullptr;
    if (done) done();
    if (token) token->gameObject()->SetActive(false);
    // The caller has already gone on; this second keeps the object alive for the burst, and taps
    // stay blocked until it is over.
    co_await Engine::WaitForSeconds(1.0f);
    if (Engine::GameObject* blocker = tapBlockingObj.get()) blocker->SetActive(false);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::UI
