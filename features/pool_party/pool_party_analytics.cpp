/*
 * Sends each pool party event twice, once with named parameters and once as a single name with the
 * values joined on by colons. The analytics manager is looked up anew for every event, so none is
 * held between calls, and an event raised while there is none is dropped, not queued.
 */
#include "features/pool_party/pool_party_analytics.h"

#include <string>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::PoolParty {

namespace {

// Gives null when there is no component library to search, which the callers treat like a missing
// manager.
Foundation::AnalyticsManager* Analytics() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<Foundation::AnalyticsManager>();
}

}  // namespace

void PoolPartyAnalytics::PoolParty_Available() {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    analytics->KeyPairValueEvent("PoolParty_Available", nullptr);
    analytics->NodeBaseEvent("PoolParty_Available");
}

void PoolPartyAnalytics::PoolParty_Race_Started(std::int32_t raceNumber) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    const std::string race = std::to_string(raceNumber);
    analytics->KeyPairValueEvent("PoolParty_Race_Started", Foundation::KeyValuePairs{{"Race Number", race}});
    // Race 2 is sent as "PoolParty_Race_Started:2".
    analytics->NodeBaseEvent("PoolParty_Race_Started:" + race);
}

void PoolPartyAnalytics::PoolParty_Order_Served(std::int32_t raceNumber, std::int32_t orderNumber) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    const std::string race = std::to_string(raceNumber);
    const std::string order = std::to_string(orderNumber);
    analytics->KeyPairValueEvent("PoolParty_Order_Served",
                                 Foundation::KeyValuePairs{{"Race Number", race}, {"Order Number", order}});
    // The race comes before the order: race 2, order 3 gives "PoolParty_Order_Served:2:3".
    analytics->NodeBaseEvent("PoolParty_Order_Served:" + race + ":" + order);
}

}  // namespace Orvyn::Feature::PoolParty
