/*
 * Runs the hold indicator as a single coroutine: starting places and shows it, each frame advances
 * the fill, and completion hides it before calling the action.
 */
#include "meta/animation/long_press_animatipn.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"

namespace Orvyn::MetaGame::Animation {

void LongPressAnimatipn::StartArrowAnimation(const Engine::Vector2& pointerPosition, Action onComplete) {
    if (_targetTransform)
        _targetTransform->SetPosition(Engine::Vector3(pointerPosition.x, pointerPosition.y, 0) + _inputPositionOffset);
    gameObject()->SetActive(true);
    // Ends the earlier fill, so its action never runs and two fills cannot write the same image.
    if (_timer) StopCoroutine(_timer);
    _timer = StartCoroutine(Fill(std::move(onComplete)));
}

void LongPressAnimatipn::StopArrowAnimation() {
    if (_timer) StopCoroutine(_timer);
    _timer = {};
    gameObject()->SetActive(false);
}

Engine::Routine LongPressAnimatipn::Fill(Action onComplete) {
    Engine::Ref<LongPressAnimatipn> alive(this);
    // A wait of 0 or less fills at once.
    const float waitTime = _waitTime > 0 ? _waitTime : 0.0f;
    float t = 0;
    auto show = [&] {
        if (_redererOfFillImage) _redererOfFillImage->SetFillAmount(std::clamp(_fillCurve.Evaluate(t), 0.0f, 1.0f));
    };
    show();
    while (t < 1) {
        co_await Engine::NextFrame();
        if (!alive) co_return;
        // With a wait of 0.5 seconds, a frame of 0.1 adds 0.2. Without a wait, 2 ends the loop
        // after one frame.
        t = waitTime > 0 ? t + Engine::Time::deltaTime() / waitTime : 2.0f;
        show();
    }
    co_await Engine::NextFrame();
    if (!alive) co_return;
    Action done = std::move(onComplete);
    // Cleared before the action runs, so the action may start a new fill without losing its
    // handle.
    _timer = {};
    gameObject()->SetActive(false);
    if (done) done();
}

}  // namespace Orvyn::MetaGame::Animation
