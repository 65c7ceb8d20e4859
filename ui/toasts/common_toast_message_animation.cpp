/*
 * Plays one text toast from its start to its own destruction. The start is first corrected to fit
 * the canvas, the end is derived from it, and a routine then moves, scales and fades the toast
 * each frame until its time is up. The references to the text, parameters, target and canvas group
 * may each be empty, in which case that part is skipped.
 */
#include "ui/toasts/common_toast_message_animation.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::UI {

void CommonToastMessageAnimation::PlayToastMessageAnimation(const Engine::Vector3& startPos, std::string_view message,
                                                            const std::optional<std::vector<std::string>>& parameters) {
    startPosition = startPos;
    KeepOnCanvas();
    // Computed after KeepOnCanvas, so that a corrected start shifts the whole path and the travel
    // keeps its full length.
    endPosition = startPosition + offsetVector;
    if (messageText) messageText->SetTerm(message);
    StartCoroutine(Animate());
    if (parameters) SetLocalizeParameters(*parameters);
}

void CommonToastMessageAnimation::SetLocalizeParameters(const std::vector<std::string>& parameters) {
    Engine::LocalisationParams* holder = localizationParams.get();
    if (!holder) return;
    // Parameter numbers start at 1: parameters[0] fills "Count1".
    for (size_t k = 0; k < parameters.size(); ++k)
        holder->SetParameterValue(kParameterPrefix + std::to_string(k + 1), parameters[k]);
}

namespace {

// The lowest start on one axis that keeps [start + low, start + high] (with the travel's
// share) inside [min, max]; a toast larger than the space is centred in it.
float Within(float start, float low, float high, float travel, float min, float max) {
    // Example: with min 0, max 10, low -1, high 1 and travel 2, the start may lie in 1 to 7. A
    // start of 9 becomes 7, and the travel then ends at 9 with the upper edge exactly on 10.
    const float lowest = min - low - std::min(0.0f, travel);
    const float highest = max - high - std::max(0.0f, travel);
    // This must come before the clamp, whose result is undefined when its lower bound exceeds the
    // upper.
    if (lowest > highest) return (lowest + highest) / 2;
    return std::clamp(start, lowest, highest);
}

}  // namespace

void CommonToastMessageAnimation::KeepOnCanvas() {
    auto* toast = dynamic_cast<Engine::RectTransform*>(objectToAnimate.get());
    Engine::Canvas* canvas = toast ? toast->GetComponentInParent<Engine::Canvas>() : nullptr;
    if (canvas) canvas = canvas->rootCanvas();
    auto* area = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!area) return;
    // The toast's reach around its own position, as placed now (the template's scale 1).
    const Engine::Vector3 at = toast->position();
    const auto corners = toast->GetWorldCorners();
    const auto bounds = area->GetWorldCorners();
    const Engine::Vector3 low = corners[0] - at, high = corners[2] - at;
    startPosition.x = Within(startPosition.x, low.x, high.x, offsetVector.x, bounds[0].x, bounds[2].x);
    startPosition.y = Within(startPosition.y, low.y, high.y, offsetVector.y, bounds[0].y, bounds[2].y);
}

Engine::Routine CommonToastMessageAnimation::Animate() {
    // A time of 2 gives a rate of 0.5 per second. Zero or less avoids the division and uses a rate
    // so large that the first nonzero frame time ends the loop.
    const float rate = animationTime > 0 ? 1.0f / animationTime : 1e30f;
    float i = 0;
    do {
        i += Engine::Time::deltaTime() * rate;
        if (Engine::Transform* target = objectToAnimate.get()) {
            target->SetPosition(startPosition + (endPosition - startPosition) * positionAnimationCurve.Evaluate(i));
            const float s = scaleAnimationCurve.Evaluate(i);
            target->SetLocalScale({s, s, s});
        }
        if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(colorGradient.Evaluate(i).a);
        co_await Engine::NextFrame{};
    } while (i < 1);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::UI
