/*
 * Gives the level code a single entry point and passes each call to whichever handler or level
 * clock is found at that moment. A missing receiver is skipped without stopping the others.
 * OnLevelComplete fans out to five handlers in a fixed order, and the remaining methods forward
 * one call each.
 */
#include "analytics/events/level_analytics_reports.h"

#include "analytics/events/ads_analytics_handler.h"
#include "analytics/events/analytics_neighbours.h"
#include "analytics/events/item_analytics_handler.h"
#include "analytics/events/level_analytics_handlers.h"
#include "analytics/events/marketing_analytics_handler.h"
#include "analytics/events/time_based_analytics_handler.h"

namespace Orvyn::Analytics {

void LevelAnalyticsReports::OnLevelComplete(std::int32_t level) {
    // First, while the level's spending is still the completed level's.
    if (auto* time = FindOne<TimeBasedAnalyticsHandler>()) time->LevelChange(level);
    if (auto* levels = FindOne<LevelAnalyticsHandler>()) levels->Level_Complete(level);
    if (auto* marketing = FindOne<MarketingAnalyticsHandler>()) marketing->LevelClear(level);
    if (auto* ads = FindOne<AdsAnalyticsHandler>()) ads->RewardAd_Impression_Per_Level(level);
    // Sends the bubble counts collected so far, so it has to run before they are cleared for the
    // next level.
    if (auto* items = FindOne<ItemAnalyticsHandler>()) items->Bubble_By_Level(level);
}

std::int32_t LevelAnalyticsReports::SaveLevelTime() {
    auto* clock = FindOne<ILevelAnalyticsClock>();
    // A result of 0 can also mean that no clock was found.
    return clock ? clock->SaveLevelTime() : 0;
}

std::int32_t LevelAnalyticsReports::LevelScore() const {
    const auto* clock = FindOne<ILevelAnalyticsClock>();
    return clock ? clock->LevelScore() : 0;
}

// OnLevelComplete does not do this itself; the caller resets once the reports are out.
void LevelAnalyticsReports::ResetLevelWiseData() {
    if (auto* clock = FindOne<ILevelAnalyticsClock>()) clock->ResetLevelWiseData();
}

void LevelAnalyticsReports::OnLevelCompleteInSession() {
    if (auto* clock = FindOne<ILevelAnalyticsClock>()) clock->OnLevelCompleteInSession();
}

void LevelAnalyticsReports::OnLevelStart() {
    if (auto* clock = FindOne<ILevelAnalyticsClock>()) clock->OnLevelStart();
}

void LevelAnalyticsReports::LevelCompleteRewardCollect(std::int32_t level) {
    // The receiving method has an empty body, so no event is sent.
    if (auto* levels = FindOne<LevelAnalyticsHandler>()) levels->Level_Complete_Reward_Collect(level);
}

}  // namespace Orvyn::Analytics
