/*
 * Pops a list of parts in one after another while a backdrop and the canvas alpha fade, and pops
 * them out in reverse. Each request copies the asset's values into a Shape and hands it to
 * coroutines that run side by side, coordinated only by timed waits. The parts' scaling and the
 * backdrop therefore do not report back when they end.
 */
#include "ui/animations/pop_up_in_out_animation.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Progress per second of a run that lasts `duration`; a run of no length ends in its first
// frame.
float RateOf(float duration) { return duration > 0 ? 1.0f / duration : std::numeric_limits<float>::infinity(); }

// The infinite rate is handled apart because infinity times a frame time of 0 is not a number. A
// finite rate may carry the result past 1.
float Advance(float progress, float rate) {
    if (rate == std::numeric_limits<float>::infinity()) return 1.0f;
    return progress + rate * Engine::Time::unscaledDeltaTime();
}

}  // namespace

void PopUpInOutAnimation::Awake() {
    if (_initOnAwake) InitPopup();
}

// A running sequence works on this copy, so a change to the shared asset affects only later
// starts.
PopUpInOutAnimation::Shape PopUpInOutAnimation::ShapeOf(const PopUpAnimationDataSO& data) {
    Shape shape;
    shape.interval = data.interval;
    shape.speed = data.speed;
    shape.startScale = data.startScale;
    shape.endScale = data.endScale;
    shape.xInCurve = data.xInCurve;
    shape.yInCurve = data.yInCurve;
    shape.xOutCurve = data.xOutCurve;
    shape.yOutCurve = data.yOutCurve;
    shape.bgColor = data.bgColor;
    shape.bgSpeed = data.bgSpeed;
    shape.canvasAlpha = data.canvasAlpha;
    shape.canvasAlphaFadeSpeed = data.canvasAlphaFadeSpeed;
    return shape;
}

bool PopUpInOutAnimation::HasData(const char* run) const {
    if (_popUpAnimationDataSO) return true;
    Engine::Log::Warning("PopUpInOutAnimation: no animation data on " + gameObject()->name() + "; the " + run +
                         " completes at once");
    return false;
}

void PopUpInOutAnimation::StartShowAnimation(Action OnShowAnimationComplete) {
    if (!HasData("show")) {
        // Called inside the start call, so a caller waiting for completion still moves on without
        // an asset.
        if (OnShowAnimationComplete) OnShowAnimationComplete();
        return;
    }
    StartCoroutine(ShowSequence(ShapeOf(*_popUpAnimationDataSO), std::move(OnShowAnimationComplete)));
}

void PopUpInOutAnimation::StartHideAnimation(Action OnHideAnimationComplete) {
    if (!HasData("hide")) {
        if (OnHideAnimationComplete) OnHideAnimationComplete();
        return;
    }
    StartCoroutine(PopOut(ShapeOf(*_popUpAnimationDataSO), std::move(OnHideAnimationComplete)));
}

// Puts the popup in its hidden look. The scale goes through the entry curves at 0 rather than
// straight to startScale, so it matches where the pop-in begins even if a curve does not start at
// 0. The z scale is kept.
void PopUpInOutAnimation::InitPopup() {
    const PopUpAnimationDataSO* data = _popUpAnimationDataSO.get();
    if (!data) return;
    if (Engine::Image* backdrop = _blackBG.get()) backdrop->SetColor(data->bgColor.Evaluate(0));
    if (Engine::CanvasGroup* group = _popUpCanvasGroup.get()) group->SetAlpha(data->canvasAlpha.x);
    for (const auto& ref : _objects) {
        Engine::RectTransform* part = ref.get();
        if (!part) continue;
        part->SetLocalScale({Lerp(data->startScale.x, data->endScale.x, data->xInCurve.Evaluate(0)),
                             Lerp(data->startScale.y, data->endScale.y, data->yInCurve.Evaluate(0)),
                             part->localScale().z});
    }
}

void PopUpInOutAnimation::OnHideViewWithoutFX(const Action& OnHideAnimationComplete) {
    if (OnHideAnimationComplete) OnHideAnimationComplete();
}

Engine::Routine PopUpInOutAnimation::ShowSequence(Shape shape, Action onComplete) {
    if (_isStartDelay) co_await Engine::WaitForSeconds(_startDelay);
    // Comes after the optional delay, so input is not blocked while the delay runs. PopIn releases
    // it at its end.
    BlockInput(true);
    // The backdrop gets its copy of the shape first, because the next line moves the shape away.
    StartCoroutine(Backdrop(shape, true));
    StartCoroutine(PopIn(std::move(shape), std::move(onComplete)));
}

// With three parts, interval 0.1 and speed 0.3, the parts start at 0, 0.1 and 0.2. The loop ends
// at 0.3, where the group becomes interactable, and the final wait of 0.2 ends at 0.5, when the
// last part is done.
Engine::Routine PopUpInOutAnimation::PopIn(Shape shape, Action onComplete) {
    SetInteractable(false);
    // The coroutine is suspended inside the loop, so it walks a copy that changes to the member
    // list cannot disturb.
    const std::vector<Engine::Ref<Engine::RectTransform>> parts = _objects;
    for (const auto& part : parts) {
        StartCoroutine(Scale(part, shape.startScale, shape.endScale, shape.xInCurve, shape.yInCurve, shape.speed.x));
        co_await Engine::WaitForSecondsRealtime(shape.interval.x);
    }
    SetInteractable(true);
    // Ends when the last part's scale ends.
    co_await Engine::WaitForSecondsRealtime(shape.speed.x - shape.interval.x);
    // Runs before input is released, so whatever the callback sets up is in place when the user
    // can act.
    if (onComplete) onComplete();
    BlockInput(false);
}

Engine::Routine PopUpInOutAnimation::PopOut(Shape shape, Action onComplete) {
    SetInteractable(false);
    const std::vector<Engine::Ref<Engine::RectTransform>> parts = _objects;
    // The index is unsigned, so it is tested before being decremented; three parts give 2, 1, 0.
    for (size_t i = parts.size(); i-- > 0;) {
        StartCoroutine(
            Scale(parts[i], shape.endScale, shape.startScale, shape.xOutCurve, shape.yOutCurve, shape.speed.y));
        if (i != 0) {
            co_await Engine::WaitForSecondsRealtime(shape.interval.y);
        } else {
            // The backdrop starts to fade together with the last part to leave. With interval 0.1
            // and speed 0.2, three parts start at 0, 0.1 and 0.2, and the callback comes at 0.5.
            StartCoroutine(Backdrop(shape, false));
            co_await Engine::WaitForSecondsRealtime(shape.interval.y + shape.speed.y);
        }
    }
    Engine::Log::Warning(gameObject()->name() + "Hide Complete");
    if (onComplete) onComplete();
}

Engine::Routine PopUpInOutAnimation::Backdrop(Shape shape, bool fadeIn) {
    const float rate = RateOf(fadeIn ? shape.bgSpeed.x : shape.bgSpeed.y);
    float progress = 0;
    while (progress < 1) {
        progress = Advance(progress, rate);
        ApplyBackdrop(shape, fadeIn, progress);
        co_await Engine::NextFrame{};
    }
    // The loop may leave progress at, say, 1.04, so the end state is applied once more at exactly
    // 1.
    ApplyBackdrop(shape, fadeIn, 1);
    co_await Engine::NextFrame{};
}

void PopUpInOutAnimation::ApplyBackdrop(const Shape& shape, bool fadeIn, float progress) {
    // A fade-out reads the same gradient backwards.
    if (Engine::Image* backdrop = _blackBG.get())
        backdrop->SetColor(shape.bgColor.Evaluate(fadeIn ? progress : 1 - progress));
    if (Engine::CanvasGroup* group = _popUpCanvasGroup.get()) {
        // At a fade speed of 2 the alpha is finished when the backdrop is halfway; the clamp holds
        // it there for the rest.
        const float t = std::clamp(progress * shape.canvasAlphaFadeSpeed, 0.0f, 1.0f);
        const float hidden = shape.canvasAlpha.x;
        const float shown = shape.canvasAlpha.y;
        group->SetAlpha(fadeIn ? Lerp(hidden, shown, t) : Lerp(shown, hidden, t));
    }
}

// The arguments are taken by value because the coroutine outlives the caller's loop step. The part
// is looked up again each frame and skipped if it is gone, while the timing runs on.
Engine::Routine PopUpInOutAnimation::Scale(Engine::Ref<Engine::RectTransform> part, Engine::Vector3 from,
                                           Engine::Vector3 to, Engine::AnimationCurve xCurve,
                                           Engine::AnimationCurve yCurve, float duration) {
    const float rate = RateOf(duration);
    float progress = 0;
    // The body runs at least once, so a duration of 0 still applies the end of the curves.
    do {
        progress = Advance(progress, rate);
        if (Engine::RectTransform* transform = part.get()) {
            transform->SetLocalScale({Lerp(from.x, to.x, xCurve.Evaluate(progress)),
                                      Lerp(from.y, to.y, yCurve.Evaluate(progress)), transform->localScale().z});
        }
        co_await Engine::NextFrame{};
    } while (progress < 1);
}

void PopUpInOutAnimation::SetInteractable(bool value) {
    if (Engine::CanvasGroup* group = _popUpCanvasGroup.get()) group->SetInteractable(value);
}

}  // namespace Orvyn::UI
