/*
 * Runs a number in a text towards an end value in coroutines, in one of two ways. The standard
 * count adds a fixed integer step at fixed intervals and runs on the text, so stopping the text's
 * coroutines ends it. The linear counts interpolate by frame time and run on this component, so
 * they check each frame that the text still exists.
 */
#include "ui/counters/counter_animation.h"

#include <algorithm>
#include <limits>

#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "ui/counters/count_step.h"

namespace Orvyn::UI {

// The difference is taken in 64 bits, as two 32-bit values can lie further apart than 32 bits
// hold. From 0 to 100 the share is 100 / 30 = 3.33, so the step is 4 and the count takes 25
// updates.
std::int32_t CounterAnimation::StandardStep(std::int32_t currentValue, std::int32_t endValue, float duration) {
    const float difference = static_cast<float>(static_cast<std::int64_t>(endValue) - currentValue);
    return CountStep(difference, duration * kUpdatesPerSecond);
}

void CounterAnimation::PlayCounterAnimationBasedOnTimeNew(Engine::Text* text, std::int32_t currentValue,
                                                          std::int32_t endValue, Action onComplete) {
    if (!text || !text->gameObject()->activeInHierarchy()) return;
    // Comes before the equality test, so a call with equal values also ends a running count, whose
    // onComplete then does not run.
    text->StopAllCoroutines();
    if (currentValue == endValue) {
        if (onComplete) onComplete();
        return;
    }
    const std::int32_t step = StandardStep(currentValue, endValue);
    text->StartCoroutine(Count(Engine::Ref<Engine::Text>(text), currentValue, endValue, step, std::move(onComplete)));
}

Engine::Routine CounterAnimation::Count(Engine::Ref<Engine::Text> text, std::int32_t value, std::int32_t endValue,
                                        std::int32_t step, Action onComplete) {
    const bool rising = value < endValue;
    // 64 bits: a step from near the 32-bit limit must clamp, not wrap.
    std::int64_t shown = value;
    // The step carries the sign of the difference, so adding it works both ways. From 0 to -45 by
    // -2, the 23rd update reaches -46 and is held at -45. The wait also follows the last write, so
    // onComplete runs 1/30 s after the end value appears.
    do {
        shown = rising ? std::min<std::int64_t>(shown + step, endValue) : std::max<std::int64_t>(shown + step, endValue);
        if (Engine::Text* t = text.get()) t->SetText(Engine::Culture::FormatInteger(shown));
        co_await Engine::WaitForSeconds(1.0 / kUpdatesPerSecond);
    } while (rising ? shown < endValue : shown > endValue);
    if (onComplete) onComplete();
}

void CounterAnimation::PlayCounterAnimationBasedOnTime(Engine::Text* text, std::int32_t currentValue,
                                                       std::int32_t endValue, float time) {
    if (!text) return;
    const float perSecond = time > 0 ? 1.0f / time : std::numeric_limits<float>::infinity();
    StartCoroutine(Linear(Engine::Ref<Engine::Text>(text), currentValue, endValue, perSecond));
}

// A speed of 0.5 takes two seconds, the same as a time of 2 in PlayCounterAnimationBasedOnTime.
void CounterAnimation::PlayCounterAnimation(Engine::Text* text, std::int32_t currentValue, std::int32_t endValue,
                                            float speed) {
    if (!text) return;
    StartCoroutine(Linear(Engine::Ref<Engine::Text>(text), currentValue, endValue, speed));
}

Engine::Routine CounterAnimation::Linear(Engine::Ref<Engine::Text> text, std::int32_t currentValue,
                                         std::int32_t endValue, float perSecond) {
    float i = 0;
    while (i < 1) {
        Engine::Text* t = text.get();
        // The text may go away while this component lives on, so the count ends quietly.
        if (!t) co_return;
        const float delta = Engine::Time::deltaTime();
        // An infinite rate covers the whole way in the first frame, even a frame of no time.
        i += std::isinf(perSecond) ? perSecond : delta * perSecond;
        const float shown = static_cast<float>(currentValue) +
                            static_cast<float>(static_cast<std::int64_t>(endValue) - currentValue) * Engine::Mathf::Clamp01(i);
        // The cast cuts towards zero: from 0 to 10 at i = 0.37 the text shows 3.
        t->SetText(Engine::Culture::FormatInteger(static_cast<std::int64_t>(shown)));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Orvyn::UI
