/*
 * Sets a slider and its progress text, either at once or by counting there over a duration.
 * StartFillValue launches Count, which moves a whole-number target one step per tick, and each
 * tick starts a TweenSlider that glides the slider to that target and then writes the text. The
 * slider is shared by these routines and is checked again before use, as it may vanish while they
 * wait.
 */
#include "ui/bars/fill_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "ui/counters/count_step.h"

namespace Orvyn::UI {

std::int32_t FillBar::StepFor(std::int32_t start, std::int32_t end, float duration) {
    // Subtracted in 64 bits, since the distance between two far-apart 32-bit values can overflow.
    return CountStep(static_cast<float>(static_cast<std::int64_t>(end) - start), duration * kTicksPerSecond);
}

std::string FillBar::ProgressText(std::int32_t value, float maxValue) {
    return Engine::Culture::FormatInteger(value) + "/" + Engine::Culture::FormatFloat(maxValue);
}

void FillBar::SetFillValue(Engine::Text* progressText, float fillValue, float maxValue) {
    SetFillValue(fillValue, maxValue);
    if (!progressText || !slider) return;
    // Rounded up, so a slider at 2.3 reads 3 and a bar that has just begun to fill does not read
    // 0.
    const auto shown = static_cast<std::int32_t>(std::ceil(slider->value()));
    progressText->SetText(ProgressText(shown, maxValue));
}

void FillBar::SetFillValue(float fillValue, float maxValue) {
    if (!slider) return;
    slider->SetMaxValue(maxValue);
    slider->SetValue(fillValue);
}

void FillBar::StartFillValue(Engine::Text* progressText, std::int32_t fillValue, float maxValue, Action endAction,
                             float Duration) {
    if (!slider) return;
    slider->SetMaxValue(maxValue);
    // No time to count in gives a step of zero, a count that would never arrive: land at once.
    if (!(Duration > 0)) {
        slider->SetValue(static_cast<float>(fillValue));
        if (progressText) progressText->SetText(ProgressText(fillValue, maxValue));
        if (endAction) endAction();
        return;
    }
    // The fraction is dropped: a slider at 7.9 counts from 7.
    const auto start = static_cast<std::int32_t>(slider->value());
    StartCoroutine(Count(Engine::Ref<Engine::Text>(progressText), start, fillValue, Duration, std::move(endAction)));
}

Engine::Routine FillBar::Count(Engine::Ref<Engine::Text> text, std::int32_t start, std::int32_t end, float duration,
                               Action endAction) {
    const std::int32_t step = StepFor(start, end, duration);
    const bool rising = start < end;
    std::int32_t previous = start;
    while (true) {
        // Tested before stepping, so equal start and end run the action without waiting a tick.
        if (rising ? previous >= end : end >= previous) {
            if (endAction) endAction();
            co_return;
        }
        const std::int64_t next = static_cast<std::int64_t>(previous) + step;
        // The 64-bit sum cannot wrap, and the clamp stops an overshoot: 95 plus a step of 10
        // towards 100 gives 100. Falling counts need a negative step.
        previous = static_cast<std::int32_t>(rising ? std::min<std::int64_t>(next, end) : std::max<std::int64_t>(next, end));
        // Starts from where the slider really is, so a tween that lags behind causes no jump.
        if (slider) StartCoroutine(TweenSlider(text, slider->value(), previous));
        co_await Engine::WaitForSeconds(1.0 / kTicksPerSecond);
    }
}

Engine::Routine FillBar::TweenSlider(Engine::Ref<Engine::Text> text, float from, std::int32_t to) {
    float i = 0;
    while (i < 1) {
        // Reaches 1 after one tick's length, so a tween lasts about as long as the wait between
        // two steps.
        i += Engine::Time::deltaTime() * kTicksPerSecond;
        if (!slider) co_return;
        // Clamping makes the last frame land on the target, however long that frame was.
        slider->SetValue(from + Engine::Mathf::Clamp01(i) * (static_cast<float>(to) - from));
        co_await Engine::NextFrame{};
    }
    if (Engine::Text* t = text.get(); t && slider) t->SetText(ProgressText(to, slider->maxValue()));
}

}  // namespace Orvyn::UI
