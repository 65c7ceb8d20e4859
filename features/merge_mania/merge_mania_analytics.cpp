/*
 * Sends the event's analytics through a manager looked up at each call, so nothing is held between
 * calls except the stored mark that limits the eligible event to one.
 */
#include "features/merge_mania/merge_mania_analytics.h"

#include <string>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

Foundation::AnalyticsManager* Analytics() {
    // The library is checked before the search, so a call made while there is none returns null
    // and the senders skip their events.
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<Foundation::AnalyticsManager>();
}

}  // namespace

void MergeManiaAnalytics::MergeMania_Eligible() {
    // Any stored text counts as already sent. The mark is written before the send, so a later call
    // stops here.
    if (!eligible_.Value().empty()) return;
    eligible_.SetValue("Done");
    if (Foundation::AnalyticsManager* analytics = Analytics())
        analytics->KeyPairValueEvent("MergeMania_Eligible", nullptr);
}

void MergeManiaAnalytics::MergeMania_Start(std::int32_t level) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    analytics->KeyPairValueEvent("MergeMania_Start", Foundation::KeyValuePairs{{"Level_No", std::to_string(level)}});
    analytics->NodeBaseEvent("MergeMania_Start");
}

void MergeManiaAnalytics::MergeMania_Reward_Claimed(std::int32_t level, std::int32_t goalIndex) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    // The index counts from 0 and the sent number from 1: the first goal, index 0, goes out as
    // "1".
    analytics->KeyPairValueEvent(
        "MergeMania_Reward_Claimed",
        Foundation::KeyValuePairs{{"Level_No", std::to_string(level)}, {"MilestoneNo", std::to_string(goalIndex + 1)}});
}

}  // namespace Orvyn::MetaGame::MergeMania
