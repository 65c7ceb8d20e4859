/*
 * Works out the normalised scroll position for an item and applies it, either directly or through
 * a coroutine that eases towards it. Both CenterOnItem variants go through TargetPosition, which
 * measures the scene and leaves the arithmetic to the static CenterPosition. The target is
 * measured once, when the call is made, so a running scroll does not follow later layout changes.
 */
#include "ui/layout/scroll_rect_ensure_visible.h"

#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

using Engine::Mathf;

Engine::Vector2 ScrollRectEnsureVisible::CenterPosition(const Engine::Vector2& viewSize,
                                                        const Engine::Vector2& contentSize,
                                                        const Engine::Vector2& targetLocal,
                                                        const Engine::Vector2& targetSize) {
    // Example across: view 400, content 1000, target x 375 and width 100 give ax = 400, c = 400 /
    // 800 = 0.5 and x = 0.5 - 0.2 * 0.5 = 0.4.
    const float ax = targetLocal.x + targetSize.x * 0.25f;
    const float ay = targetLocal.y + targetSize.y * 0.25f;
    const float hw = viewSize.x * 0.5f;
    const float hh = viewSize.y * 0.5f;
    const float cw = contentSize.x;
    const float ch = contentSize.y;
    // Sizes come from the layout: a zero span reads as the start, never a division fault.
    const float c = (cw - hw) != 0 ? Mathf::Clamp01(ax / (cw - hw)) : 0.0f;
    const float x = cw != 0 ? Mathf::Clamp01(c - (hw / cw) * (1 - c)) : 0.0f;
    // The vertical axis is reversed: positions go negative down the content while 1 means the top.
    // With the same sizes and ay = -400, d = 0.5 and y = 0.5 + 0.2 * 0.5 = 0.6.
    const float d = (ch - hh) != 0 ? 1 - Mathf::Clamp01(ay / -(ch - hh)) : 1.0f;
    const float y = ch != 0 ? Mathf::Clamp01(d + (hh / ch) * d) : 1.0f;
    return {x, y};
}

void ScrollRectEnsureVisible::Start() {
    // A curve without keys gets a straight ramp; one set up beforehand is kept.
    if (_animationCurve.length() == 0) _animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
}

Engine::Vector2 ScrollRectEnsureVisible::TargetPosition(Engine::RectTransform* target) const {
    // With something missing the answer is the current position, so centring on a null target
    // leaves the view where it is, though the animated form still runs its time and calls
    // onComplete.
    if (!target || !_viewportTransform || !_content) return _sr ? _sr->normalizedPosition() : Engine::Vector2{};
    if (Log) Engine::Log::Info("Updating scrollrect for item: " + target->gameObject()->name());
    const Engine::Rect view = _viewportTransform->rect();
    const Engine::Rect content = _content->rect();
    const Engine::Vector3 local = _content->InverseTransformPoint(target->position());
    const Engine::Rect item = target->rect();
    const Engine::Vector2 result =
        CenterPosition({view.width, view.height}, {content.width, content.height}, {local.x, local.y},
                       {item.width, item.height});
    if (Log) {
        const float hw = view.width * 0.5f;
        const float hh = view.height * 0.5f;
        Engine::Log::Info(Engine::Culture::Format(
            "Target normalized position [({3}, {4})]\r\nMask half size [({0}, {1})]\r\nContent size: [({2}, {5})]\r\n"
            "Target relative position [({6}, {7}, {8})]",
            hw, hh, content.width, result.x, result.y, content.height, local.x + item.width * 0.25f,
            local.y + item.height * 0.25f, local.z));
    }
    return result;
}

void ScrollRectEnsureVisible::MoveToNormalizedPosition(const Engine::Vector2& targetPosition, float duration,
                                                       Action onComplete) {
    // Without a scroll rect no coroutine starts and onComplete is dropped, so a caller must not
    // rely on it to release a lock or continue a flow.
    if (!_sr) return;
    StartCoroutine(Scroll(_sr->normalizedPosition(), targetPosition, duration, std::move(onComplete)));
}

void ScrollRectEnsureVisible::CenterOnItem(Engine::RectTransform* target, float duration, Action onComplete) {
    MoveToNormalizedPosition(TargetPosition(target), duration, std::move(onComplete));
}

void ScrollRectEnsureVisible::CenterOnItemWithoutAnimation(Engine::RectTransform* target) {
    SetScrollValue(TargetPosition(target));
}

void ScrollRectEnsureVisible::SetScrollValue(const Engine::Vector2& position) {
    if (_sr) _sr->SetNormalizedPosition(position);
}

Engine::Routine ScrollRectEnsureVisible::Scroll(Engine::Vector2 start, Engine::Vector2 end, float duration,
                                                Action onComplete) {
    float t = 0;
    const float rate = duration > 0 ? 1.0f / duration : Engine::Mathf::Infinity;
    while (t < 1) {
        t += Engine::Time::deltaTime() * rate;
        // The last step can pass 1: a duration of 0.5 with 0.2 second frames gives t = 0.4, 0.8,
        // 1.2. The view therefore rests at whatever the curve returns there.
        const float f = _animationCurve.Evaluate(t);
        if (_sr) _sr->SetNormalizedPosition({start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f});
        co_await Engine::NextFrame{};
    }
    // Runs one frame after the final position was set, because the loop waits before it tests t
    // again.
    if (onComplete) onComplete();
}

}  // namespace Orvyn::UI
