/*
 * Moves the strip's row to bring a card into sight, either gliding after a short delay or at once.
 * Both ways take their target from GameOrderView::GetScrollValue, so they end at the same place.
 * _isScrolling covers the delay and the glide together and keeps a second glide from starting.
 */
#include "content/orders/views/order_view_scroll_controller.h"

#include "content/orders/views/game_order_view.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::CoreGame {

void OrderViewScrollController::SetScrollToReset(Engine::Transform* target) {
    if (_isScrolling || !_scrollRect) return;
    // Set before the delay, so requests made during the pause are dropped too. Each early exit
    // below has to clear it again, or no later scroll could start.
    _isScrolling = true;
    Engine::Ref<Engine::Transform> to(target);
    Engine::Tweens::DelayedCall(kScrollDelay, Engine::BindTo(this, [this, to] {
                                    // Checked only now, because the card, the scroll rect or the
                                    // strip's visibility may have changed during the delay.
                                    auto* rect = dynamic_cast<Engine::RectTransform*>(to.get());
                                    if (!rect || !_scrollRect || !gameObject()->activeInHierarchy()) {
                                        _isScrolling = false;
                                        return;
                                    }
                                    const float value = GameOrderView::GetScrollValue(*_scrollRect, *rect);
                                    if (value == _scrollRect->horizontalNormalizedPosition()) {
                                        _isScrolling = false;
                                        return;
                                    }
                                    StartCoroutine(PlayScrollViewAnimation(value));
                                }));
}

void OrderViewScrollController::FocusOnOrder(Engine::Transform* target) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(target);
    if (!_scrollRect || !rect) return;
    _scrollRect->SetHorizontalNormalizedPosition(GameOrderView::GetScrollValue(*_scrollRect, *rect));
}

void OrderViewScrollController::SetScroll(const Engine::Vector2& normalizedPosition) {
    if (_scrollRect) _scrollRect->SetNormalizedPosition(normalizedPosition);
}

void OrderViewScrollController::SetScrollState(bool state) {
    if (_scrollRect) _scrollRect->SetEnabled(state);
}

Engine::Routine OrderViewScrollController::PlayScrollViewAnimation(float scrollValue) {
    const float start = _scrollRect->horizontalNormalizedPosition();
    float t = 0;
    // Moves at an even pace and takes 1 / kScrollSpeed seconds. Clamp01 stops the last frame from
    // overshooting: going from 0.2 to 0.6, a t of 1.1 counts as 1 and gives 0.2 + 1 * 0.4 = 0.6.
    while (t < 1) {
        t += Engine::Time::deltaTime() * GameOrderView::kScrollSpeed;
        if (_scrollRect)
            _scrollRect->SetHorizontalNormalizedPosition(start + Engine::Mathf::Clamp01(t) * (scrollValue - start));
        co_await Engine::NextFrame{};
    }
    _isScrolling = false;
}

}  // namespace Orvyn::CoreGame
