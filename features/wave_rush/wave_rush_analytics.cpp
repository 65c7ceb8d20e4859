/*
 * Sends gameplay events to an analytics manager that is looked up afresh for each event, so no
 * pointer is kept between calls. Events with parameters go through Send, which reports the same
 * values in two forms; if there is no manager, the event is dropped silently and not queued.
 */
#include "features/wave_rush/wave_rush_analytics.h"

#include <string>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::WaveRush {

namespace {

Foundation::AnalyticsManager* Analytics() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<Foundation::AnalyticsManager>();
}

// Race 2 with rank 1 goes out as two named text values and as the single name
// "WaveRush_Race_Complete:2:1", so both forms must keep using the same texts.
void Send(const std::string& name, const std::string& race, const char* secondKey, const std::string& second) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    analytics->KeyPairValueEvent(name, Foundation::KeyValuePairs{{"Race Number", race}, {secondKey, second}});
    analytics->NodeBaseEvent(name + ":" + race + ":" + second);
}

}  // namespace

void WaveRushAnalytics::WaveRush_Started() {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    analytics->KeyPairValueEvent("WaveRush_Started", nullptr);
    analytics->NodeBaseEvent("WaveRush_Started");
}

void WaveRushAnalytics::WaveRush_Race_Complete(std::int32_t raceNumber, std::int32_t rank) {
    Send("WaveRush_Race_Complete", std::to_string(raceNumber), "Rank", std::to_string(rank));
}

void WaveRushAnalytics::WaveRush_Order_Complete(std::int32_t raceNumber, std::int32_t orderNumber) {
    Send("WaveRush_Order_Complete", std::to_string(raceNumber), "Order Number", std::to_string(orderNumber));
}

}  // namespace Orvyn::Feature::WaveRush
