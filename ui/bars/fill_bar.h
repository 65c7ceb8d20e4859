#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A bar over a slider that counts up (or down) to a new value in steps of 1/8 s, writing
// "value/max" as it goes: event goal roads, milestone bars.
class FillBar : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr float kTicksPerSecond = 8;

    Engine::Ref<Engine::Slider> slider;

    // Text: the slider's value rounded up, "/", the maximum.
    void SetFillValue(Engine::Text* progressText, float fillValue, float maxValue);
    void SetFillValue(float fillValue, float maxValue);
    // Counts from the slider's value (cut to an integer) to fillValue over Duration seconds,
    // then calls endAction. A count to the current value ends on its first tick; one with no
    // time (a duration of 0 or less) lands on fillValue and ends inside the call.
    void StartFillValue(Engine::Text* progressText, std::int32_t fillValue, float maxValue, Action endAction,
                        float Duration = 1.0f);

    // The step of a count: the share of one tick rounded away from zero.
    static std::int32_t StepFor(std::int32_t start, std::int32_t end, float duration);
    // "value/max" as the bar writes it.
    static std::string ProgressText(std::int32_t value, float maxValue);

private:
    Engine::Routine Count(Engine::Ref<Engine::Text> text, std::int32_t start, std::int32_t end, float duration,
                          Action endAction);
    Engine::Routine TweenSlider(Engine::Ref<Engine::Text> text, float from, std::int32_t to);
};

}  // namespace Orvyn::UI
