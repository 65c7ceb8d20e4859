#pragma once

#include <cstdint>

namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}

namespace Orvyn::UI {

class IExperienceAnalyticsHandler;

// Where the experience views' reports go and the values they carry, looked up at the moment
// of the report. handler is null when the scene has no handler; a missing level source or
// calendar reads 0.
struct ExperienceAnalytics {
    IExperienceAnalyticsHandler* handler = nullptr;
    std::int32_t coreLevel = 0;
    std::int32_t dayCount = 0;

    static ExperienceAnalytics Of(const KestrunFramework::CustomBehaviour& caller);

    // Whether a change of the points completes the level: they cross the requirement upward,
    // or fall but stay at or above it (a level-up that leaves enough for the next level).
    static bool CompletesLevel(std::int32_t oldValue, std::int32_t newValue, std::int32_t requiredXp);
};

}  // namespace Orvyn::UI
