#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Makes a number in a text run from one integer to another instead of jumping: currency
// counters of the top bar, gift stacks, the energy counter and event counters.
class CounterAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr float kStandardDuration = 1.0f;
    static constexpr int kUpdatesPerSecond = 30;

    // The standard count: at most 30 updates, one every 1/30 s, ending exactly on
    // endValue. It runs on the text itself, so a new standard count for a text replaces
    // the old one and deactivating the text stops it. An inactive text is left alone and
    // onComplete does not run; equal values complete at once without writing.
    void PlayCounterAnimationBasedOnTimeNew(Engine::Text* text, std::int32_t currentValue, std::int32_t endValue,
                                            Action onComplete);
    // Linear counts on this component, not replaced by later counts; no completion.
    void PlayCounterAnimationBasedOnTime(Engine::Text* text, std::int32_t currentValue, std::int32_t endValue, float time);
    // `speed` is the fraction of the way per second.
    void PlayCounterAnimation(Engine::Text* text, std::int32_t currentValue, std::int32_t endValue, float speed);

    // The standard step for a difference: 300 gives 10, 7 gives 1, -45 gives -2.
    static std::int32_t StandardStep(std::int32_t currentValue, std::int32_t endValue, float duration = kStandardDuration);

private:
    static Engine::Routine Count(Engine::Ref<Engine::Text> text, std::int32_t value, std::int32_t endValue,
                                 std::int32_t step, Action onComplete);
    static Engine::Routine Linear(Engine::Ref<Engine::Text> text, std::int32_t currentValue, std::int32_t endValue,
                                  float perSecond);
};

}  // namespace Orvyn::UI
