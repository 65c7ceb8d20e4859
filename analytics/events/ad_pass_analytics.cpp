/*
 * Turns advert pass activity into analytics through two routes. Claims and purchases become design
 * events at once, while popup, watch, purchase and reward counts are passed to the live-event
 * window, and view counts to the advert view counters. Nothing is stored here.
 */
#include "analytics/events/ad_pass_analytics.h"

#include "analytics/data/live_event_window_data.h"
#include "analytics/events/analytics_neighbours.h"

namespace Orvyn::Analytics {

void AdPassAnalytics::Ad_Claimed(std::int32_t index) { Design(DesignId("AdPass_Ad_Claimed", {Number(index)})); }

void AdPassAnalytics::IAP_Success(const std::string& iapId, std::int32_t index) {
    Design(DesignId("AdPass_IAP_Success", {iapId, Number(index)}));
}

void AdPassAnalytics::OnAdPassPopupOpenedNsec(bool isAuto) {
    // The target is looked up on each call and not cached, so no pointer can outlive it.
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnAdPassPopupOpenedNsec(isAuto);
}

void AdPassAnalytics::OnAdPassAdWatchedNsec() {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnAdPassAdWatchedNsec();
}

void AdPassAnalytics::OnAdPassPurchaseNsec() {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnAdPassPurchaseNsec();
}

void AdPassAnalytics::OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnAdPassRewardsEarnedNsec(rewards);
}

void AdPassAnalytics::OnAdViewShown(const std::string& viewName) {
    // View counts go to a different target than the pass counters above.
    if (auto* counters = FindOne<IAdViewAnalyticsCounters>()) counters->OnAdViewShown(viewName);
}

void AdPassAnalytics::OnAdButtonClickCount(const std::string& viewName) {
    if (auto* counters = FindOne<IAdViewAnalyticsCounters>()) counters->OnAdButtonClickCount(viewName);
}

}  // namespace Orvyn::Analytics
