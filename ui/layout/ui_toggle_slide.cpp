/*
 * Moves a switch's handle and fill together, at once in UpdateUI or over time through Animate,
 * Slide and ApplyAt. The field speed is really a duration in seconds: 0.5 gives a rate of 2 per
 * second.
 */
#include "ui/layout/ui_toggle_slide.h"

#include "engine/loop/time.h"
#include "engine/math/mathf.h"

namespace Orvyn::UI {

void UIToggleSmooth::UpdateUI() {
    Engine::RectTransform* point = isOn ? endPoint.get() : startPoint.get();
    if (handle && point) handle->SetPosition(point->position());
    if (fillbar) fillbar->SetFillAmount(isOn ? 1.0f : 0.0f);
}

void UIToggleSmooth::Animate() {
    const Engine::Vector3 off = startPoint ? startPoint->position() : Engine::Vector3{};
    const Engine::Vector3 on = endPoint ? endPoint->position() : Engine::Vector3{};
    // The fill amounts at the start and end of the slide: 1 to 0 when switching off, 0 to 1 when
    // switching on.
    const Engine::Vector2 side = isOn ? Engine::Vector2{1, 0} : Engine::Vector2{0, 1};
    // Two slides at once would both write the handle. The new one starts from the end point, not
    // from where the handle was stopped.
    StopAllCoroutines();
    StartCoroutine(isOn ? Slide(side, on, off) : Slide(side, off, on));
    isOn = !isOn;
}

void UIToggleSmooth::ApplyAt(float t, const Engine::Vector2& side, const Engine::Vector3& from,
                             const Engine::Vector3& to) {
    const float f = curve.Evaluate(t);
    if (fillbar) fillbar->SetFillAmount(side.x + (side.y - side.x) * f);
    if (handle) handle->SetPosition(Engine::Vector3::LerpUnclamped(from, to, f));
}

Engine::Routine UIToggleSmooth::Slide(Engine::Vector2 side, Engine::Vector3 from, Engine::Vector3 to) {
    float t = 0;
    const float rate = speed > 0 ? 1.0f / speed : Engine::Mathf::Infinity;
    while (t < 1) {
        t += Engine::Time::unscaledDeltaTime() * rate;
        ApplyAt(t, side, from, to);
        co_await Engine::NextFrame{};
    }
    ApplyAt(1, side, from, to);
}

}  // namespace Orvyn::UI
