#include "content/orders/customers/customer_out_animation.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"

namespace Orvyn::CoreGame {

void CustomerOutAnimation::OnOrderCompleteAnimation(std::function<void()> action) {
    _onOrderComplete = std::move(action);
    StartCoroutine(OutAnimation());
}

Engine::Routine CustomerOutAnimation::OutAnimation() {
    StartCoroutine(FadePart(_customerCanvas, _glow, _customerRect));
    co_await Engine::WaitForSeconds(_delay);
    StartCoroutine(FadePart(_orderBg, nullptr, _orderBgRect));
    co_await Engine::WaitForSeconds(_delay);
    StartCoroutine(BackgroundPart());
}

Engine::Routine CustomerOutAnimation::FadePart(Engine::Ref<Engine::CanvasGroup> group, Engine::Ref<Engine::CanvasGroup> glow,
                                               Engine::Ref<Engine::RectTransform> rect) {
    const Engine::Vector3 scale = rect ? rect->localScale() : Engine::Vector3::one();
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * _bgAnimSpeed;
        const float v = (1 - t) * _bgScaleCurve.Evaluate(t);
        if (group) group->SetAlpha(v);
        if (glow) glow->SetAlpha(v);
        if (rect) rect->SetLocalScale({scale.x, v, scale.z});
        co_await Engine::NextFrame{};
    }
}

Engine::Routine CustomerOutAnimation::BackgroundPart() {
    const float width = _mainrect ? _mainrect->sizeDelta().x : 0;
    float a = 0;
    while (a < 1) {
        a += Engine::Time::deltaTime() * _bgAnimSpeed;
        if (_maincanvasGroup) _maincanvasGroup->SetAlpha(1 - std::min(a, 1.0f));
        // Past the end the width stays at nothing rather than turning negative.
        if (_mainrect) _mainrect->SetSizeDelta({width + std::min(a, 1.0f) * (0 - width), _mainrect->sizeDelta().y});
        co_await Engine::NextFrame{};
    }
    if (_onOrderComplete) _onOrderComplete();
}

}  // namespace Orvyn::CoreGame
