/*
 * Drives a show or hide as a single coroutine, leaving the frame's visual change to the variant.
 */
#include "ui/animations/curve_pop_up_effect.h"

#include <utility>

#include "engine/loop/time.h"

namespace Orvyn::UI {

void CurvePopUpEffect::StartShowAnimation(Action onShow) {
    // Stored before the start, because a variant's AfterStart may already complete with it.
    onShowComplete = std::move(onShow);
    Start(true);
}

void CurvePopUpEffect::StartHideAnimation(Action action) {
    onHideComplete = std::move(action);
    Start(false);
}

void CurvePopUpEffect::Start(bool show) {
    StopCoroutine(routine_);
    routine_ = {};
    if (CanStart()) routine_ = StartCoroutine(Run(show));
    AfterStart(show);
}

Engine::Routine CurvePopUpEffect::Run(bool show) {
    const float rate = 1.0f / (show ? kShowDuration : kHideDuration);
    float progress = 0.0f;
    // The last step can overshoot: a 0.5 s frame in a 0.45 s show passes a progress of about 1.11
    // to Apply.
    do {
        progress += rate * Engine::Time::unscaledDeltaTime();
        const float factor = Curve().Evaluate(show ? progress : 1.0f - progress);
        Apply(show, progress, factor);
        co_await Engine::NextFrame{};
    } while (progress < 1.0f);
    Complete(show ? onShowComplete : onHideComplete);
}

}  // namespace Orvyn::UI
