#pragma once

#include <limits>
#include <string_view>

namespace Engine {

// The standard easing set. Unset means "the default ease of new tweens" (OutQuad unless
// changed with Tweens::SetDefaultEase); Custom is what a curve or function set with SetEase
// reads as.
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Custom,
};

struct Easing {
    // Back eases read the first parameter as their overshoot (1.70158 when NaN), elastic
    // eases as their amplitude (1 when NaN; never below 1), and the period as a fraction of
    // the duration (0 picks 0.3, or 0.45 for InOutElastic).
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();

    // The eased progress for a progress t in [0, 1] (0 and 1 map to 0 and 1; back and
    // elastic eases leave the range in between). Unset and Custom read as Linear.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefault,
                          float period = 0.0f);

    // "OutBack" and so on; Linear for a name it does not know (logged). For data assets.
    static Ease FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace Engine
