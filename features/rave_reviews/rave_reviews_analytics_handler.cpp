/*
 * Sends each rave reviews event to the analytics manager in two forms, and drops it silently when
 * there is no manager.
 */
#include "features/rave_reviews/rave_reviews_analytics_handler.h"

#include <string>

#include "foundation/analytics/analytics_manager.h"

namespace Orvyn::Feature::RaveReviews {

void RaveReviewsAnalyticsHandler::Start() { Analytics(); }

Foundation::AnalyticsManager* RaveReviewsAnalyticsHandler::Analytics() {
    if (!looked_) {
        // Marked before the search, so a failed search counts too: if no manager is found the
        // first time, later calls return null without looking again. An event sent before Start
        // does the search itself.
        looked_ = true;
        analytics_ = Engine::Ref<Foundation::AnalyticsManager>(FindOne<Foundation::AnalyticsManager>());
    }
    return analytics_.get();
}

void RaveReviewsAnalyticsHandler::Smiley_Served(std::int32_t smileyCount) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    const std::string count = std::to_string(smileyCount);
    analytics->KeyPairValueEvent("Smiley_Served", Foundation::KeyValuePairs{{"SmileyCount", count}});
    // The path carries the count in its name, so each distinct count is an event of its own.
    analytics->NodeBaseEvent("Smiley_Served:" + count);
}

void RaveReviewsAnalyticsHandler::Smiley_Round_Complete(std::int32_t levelNo) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    const std::string level = std::to_string(levelNo);
    analytics->KeyPairValueEvent("Smiley_Round_Complete", Foundation::KeyValuePairs{{"Level_No", level}});
    analytics->NodeBaseEvent("Smiley_Round_Complete:" + level);
}

}  // namespace Orvyn::Feature::RaveReviews
