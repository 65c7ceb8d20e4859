/*
 * Moves the top or right edge of a rectangle to show a fill share, and writes the matching text.
 * Both bar types compute the edge with the same formula in UIPerfectFill::Edge and write it
 * through offsetMax, after reading the current offsets so that the other axis is kept.
 * UIPerfectFill jumps to its edge, UIPerfectFillSmooth can also run there over several frames in a
 * coroutine, and ProgressBarView turns its numbers into a share for a UIPerfectFill.
 */
#include "ui/bars/ui_perfect_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

namespace {

// A NaN total also ends in the warning, because no comparison with NaN holds.
float Ratio(float value, float total, const char* who) {
    if (total > 0) return value / total;
    Engine::Log::Warning(std::string(who) + ": a total of " + Engine::Culture::FormatFloat(total) +
                         " has no fill; the bar shows empty");
    return 0;
}

}  // namespace

// With zero 20, totalWidth 220 and minusOne -1, a fill of 0.5 gives -1 + 20 + 0.5 x 200 = 119. A
// fill above 1 stays at the full edge.
float UIPerfectFill::Edge(float fill, float zero, float totalWidth, float minusOne) {
    return minusOne + zero + Engine::Mathf::Clamp01(fill) * (totalWidth - zero);
}

void UIPerfectFill::CheckForReference() {
    if (!_rect) _rect = dynamic_cast<Engine::RectTransform*>(transform());
}

void UIPerfectFill::Fill(float fillAmount) {
    fill = fillAmount;
    CheckForReference();
    Engine::RectTransform* target = _rect.get();
    if (!target) return;
    offset = target->offsetMax();
    const float edge = Edge(fill, zero, totalWidth, minusOne);
    if (isVertical)
        offset.y = edge;
    else
        offset.x = edge;
    target->SetOffsetMax(offset);
}

void UIPerfectFill::SetFillValue(Engine::Text* progressText, float fillValue, float maxValue) {
    Fill(Ratio(fillValue, maxValue, "UIPerfectFill"));
    if (progressText)
        progressText->SetText(Engine::Culture::FormatFloat(fillValue) + "/" + Engine::Culture::FormatFloat(maxValue));
}

float UIPerfectFillSmooth::CurrentEdge() const { return rect ? rect->offsetMax().x : offset.x; }

void UIPerfectFillSmooth::WriteEdge(float edge) {
    if (!rect) rect = dynamic_cast<Engine::RectTransform*>(transform());
    Engine::RectTransform* target = rect.get();
    if (!target) return;
    offset = target->offsetMax();
    offset.x = edge;
    target->SetOffsetMax(offset);
}

void UIPerfectFillSmooth::InstantFill(float fillAmount) {
    fill = fillAmount;
    WriteEdge(UIPerfectFill::Edge(fill, zero, totalWidth, minusOne));
}

void UIPerfectFillSmooth::Fill(float fillAmount, float timeDelta, Action action) {
    // Must be taken before fill changes below, since the rise test compares the new amount with
    // it.
    lastFillValue = fill;
    if (!std::isfinite(fillAmount)) {
        Engine::Log::Info("UIPerfectFillSmooth: the fill amount " + Engine::Culture::FormatFloat(fillAmount) +
                          " is not a number; the bar stays where it is");
        if (action) action();
        return;
    }
    if (gameObject()->activeInHierarchy() && fillAmount > lastFillValue) {
        fill = Engine::Mathf::Clamp01(fillAmount);
        // Read from the rectangle and not derived from fill, so the rise starts where the bar
        // stands.
        const float from = CurrentEdge();
        const float to = UIPerfectFill::Edge(fill, zero, totalWidth, minusOne);
        const float distance = std::fabs(to - from);
        // The rate is in shares of this rise per second, which keeps the speed equal for short and
        // long rises. With totalWidth 200, timeDelta 0.5 and a distance of 50 it is 2, so the rise
        // takes half a second. A distance of 0, as when a full bar is given 1.5, ends on the first
        // pass.
        const float rate = distance > 0 ? timeDelta * totalWidth / distance : std::numeric_limits<float>::infinity();
        StartCoroutine(Rise(from, to, rate, std::move(action)));
        return;
    }
    InstantFill(fillAmount);
    if (action) action();
}

Engine::Routine UIPerfectFillSmooth::Rise(float from, float to, float rate, Action action) {
    float i = 0;
    while (i < 1) {
        // An infinite rate is added as it is, because infinity times a frame time of 0 would be
        // NaN.
        i += std::isinf(rate) ? rate : Engine::Time::deltaTime() * rate;
        float edge = Engine::Mathf::LerpUnclamped(from, to, Engine::Mathf::Clamp01(i));
        // Keeps rounding in the interpolation from carrying the edge past its target.
        edge = from <= to ? std::min(edge, to) : std::max(edge, to);
        WriteEdge(edge);
        // The wait follows the last write too, so action runs a frame after the bar reaches its
        // end.
        co_await Engine::NextFrame{};
    }
    if (action) action();
}

void ProgressBarView::SetPercentage(float percentage) {
    // The text shows the amount uncut: 120 reads "120%" while the bar stops at full.
    if (_progressText) _progressText->SetText(Engine::Culture::FormatFloat(percentage) + "%");
    if (_fill) _fill->Fill(percentage / 100);
}

void ProgressBarView::SetProgress(float currentProgress, float totalProgress) {
    if (_progressText)
        _progressText->SetText(Engine::Culture::FormatFloat(currentProgress) + "/" +
                               Engine::Culture::FormatFloat(totalProgress));
    if (_fill) _fill->Fill(Ratio(currentProgress, totalProgress, "ProgressBarView"));
}

}  // namespace Orvyn::UI
