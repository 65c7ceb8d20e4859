/*
 * Gathers what an experience report needs, the receiver first, and decides from two point values
 * whether a level was completed. Without a receiver the other lookups are skipped, so callers test
 * handler before using the numbers.
 */
#include "ui/xp/experience_analytics.h"

#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::UI {

ExperienceAnalytics ExperienceAnalytics::Of(const KestrunFramework::CustomBehaviour& caller) {
    ExperienceAnalytics report;
    if (!caller.ml()) return report;
    report.handler = caller.FindOne<IExperienceAnalyticsHandler>();
    if (!report.handler) return report;
    if (const auto* levels = caller.FindOne<Foundation::ICoreGameLevelSource>()) report.coreLevel = levels->CurrentCoreGameLevel();
    if (const auto* time = caller.FindOne<Foundation::TimeHandler>()) report.dayCount = time->playerDayCount.Value();
    return report;
}

bool ExperienceAnalytics::CompletesLevel(std::int32_t oldValue, std::int32_t newValue, std::int32_t requiredXp) {
    if (newValue < requiredXp) return false;
    // With a requirement of 40, 30 to 45 counts as a crossing and 90 to 50 as a fall; 45 to 50
    // does not count.
    return oldValue < requiredXp || newValue < oldValue;
}

}  // namespace Orvyn::UI
