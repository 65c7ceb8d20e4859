/*
 * Reports advert activity: paid impressions with their revenue, and the steps of an advert's life.
 * Each paid impression first joins the stored sum of its format, which is sent and reset when the
 * batch is full, then goes out as an event of its own, and last is checked against the early
 * revenue milestones. The sums live in the shared revenue list, loaded at start; the lifetime
 * total belongs to a separate counter found on use.
 */
#include "analytics/events/ads_analytics_handler.h"

#include "analytics/events/ad_impression_analytics_config.h"
#include "analytics/events/analytics_neighbours.h"
#include "contracts/analytics/common_analytics_constants.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/time/time_handler.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::Analytics {

using Platform::AnalyticsParameter;
using C = CommonAnalyticsConstants;

void AdsAnalyticsHandler::Start() {
    AnalyticsHandlerBase::Start();
    LoadData();
}

void AdsAnalyticsHandler::LogEvent_AdRevenueMediation(const std::string& platform, const std::string& source,
                                                      const std::string& unitName, const std::string& format,
                                                      double value, const std::string& currency) {
    AdRevenueImpression(format, value);
    Platform::Services::KeyValueAnalytics()->LogEvent(
        "ad_impression", {AnalyticsParameter::Text("ad_platform", platform), AnalyticsParameter::Text("ad_source", source),
                          AnalyticsParameter::Text("ad_unit_name", unitName), AnalyticsParameter::Text("ad_format", format),
                          AnalyticsParameter::Double("value", value), AnalyticsParameter::Text("currency", currency)});
    CheckForThrowAttributionEvent(value);
    // Negative revenue still enters the batch sum and the impression event; this extra event marks
    // that it happened.
    if (value < 0) Design("ad_impression_minus");
}

// Finds the entry of a format or adds a zeroed one. The reference points into the shared list, and
// adding another format may move the entries, so don't keep it across calls.
AdRevenueAnalyticsPlayerData& AdsAnalyticsHandler::GetAdRevenuePlayerData(const std::string& format) {
    auto& list = AdRevenueAnalyticsDataManager::GetData();
    for (auto& entry : list)
        if (entry.adType == format) return entry;
    list.push_back(AdRevenueAnalyticsPlayerData{format, 0, 0});
    return list.back();
}

void AdsAnalyticsHandler::AdRevenueImpression(const std::string& format, double value) {
    AdRevenueAnalyticsPlayerData& entry = GetAdRevenuePlayerData(format);
    entry.adCount += 1;
    entry.value += value;
    const auto* config = FindOne<AdImpressionAnalyticsConfig>();
    const std::int32_t batch = config ? config->GetAdCount(format) : 0;
    // With a batch size of 3, impressions worth 0.01, 0.02 and 0.03 send one event of 0.06 at the
    // third. A size of 0, for a missing config or format, is met by every impression.
    if (entry.adCount >= batch) {
        Platform::Services::KeyValueAnalytics()->LogEvent(
            format + "ad_impression",
            {AnalyticsParameter::Text("currency", "USD"), AnalyticsParameter::Double("value", entry.value)});
        // Only the count and the sum are cleared; the format name stays, so the next impression
        // finds the same entry.
        entry.Reset();
    }
    // A failed save leaves the sums in memory; the next impression writes them again.
    AdRevenueAnalyticsDataManager::SaveData();
}

void AdsAnalyticsHandler::CheckForThrowAttributionEvent(double revenue) {
    auto* time = FindOne<Foundation::TimeHandler>();
    // Day 3 still counts and day 4 doesn't. Revenue after that isn't added to the lifetime total
    // from here either.
    if (!time || time->CalendarDayCount > kAttributionDays) return;
    auto* lifetime = FindOne<IVersionLevelRewardAnalytics>();
    if (!lifetime) return;
    // The total must be read before the increase, because a milestone fires only when this
    // impression crosses it.
    const float oldTotal = lifetime->TotalAdRevenue();
    if (revenue > 0) lifetime->IncreaseAdRevenue(static_cast<float>(revenue));
    const float newTotal = lifetime->TotalAdRevenue();
    // Going from 0.9 to 2.1 with milestones at 1 and 2 sends both tokens. The next impression
    // starts at 2.1, so neither is sent again. Zero or negative revenue leaves both totals equal
    // and sends nothing.
    for (const auto& milestone : _attributionAdRevenueDatas)
        if (newTotal >= milestone.adRevenue && oldTotal < milestone.adRevenue) Attribution(milestone.attributionToken);
}

void AdsAnalyticsHandler::LogEvent_AdRevenueEventKeyValue(const std::string& eventName, double threshold, double ecpm) {
    // The value must lie strictly above the threshold; an equal one sends nothing.
    if (threshold >= ecpm) return;
    const std::string value = Engine::Culture::FormatDouble(ecpm / 100000);
    Send(eventName, {{"currency", "USD"},
                     {"value", value},
                     {"revenue", Number(static_cast<std::int64_t>(ecpm))},
                     {"revenue_cumulative", value}});
}

void AdsAnalyticsHandler::Rewarded_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                                     const std::string& responseCode) {
    // Load failures carry their details inside the design id, while the later steps are sent as
    // named events with a location parameter.
    Design(DesignId("Rewarded_Ad_Failed_To_Load", {location, mediation, responseCode}));
}

void AdsAnalyticsHandler::Rewarded_Ad_Displayed(const std::string& location) {
    Send("Rewarded_Ad_Displayed", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::Rewarded_Ad_Close(const std::string& location) {
    Send("Rewarded_Ad_Close", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::Rewarded_Ad_Completed(const std::string& location) {
    Send("Rewarded_Ad_Completed", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::Interstitial_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                                         const std::string& responseCode) {
    Design(DesignId("Interstitial_Ad_Failed_To_Load", {location, mediation, responseCode}));
}

void AdsAnalyticsHandler::Interstitial_Ad_Displayed(const std::string& location) {
    Send("Interstitial_Ad_Displayed", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::Interstitial_Ad_Completed(const std::string& location) {
    Send("Interstitial_Ad_Completed", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::Interstitial_Ad_Close(const std::string& location) {
    Send("Interstitial_Ad_Close", {{C::LOCATION, location}});
}

void AdsAnalyticsHandler::RewardAd_Impression_Per_Level(std::int32_t level) {
    // Without the level counters the event still goes out, with the value 0.
    const auto* counters = FindOne<ILevelAnalyticsCounters>();
    Design(DesignId("RewardAd_Impression_Per_Level", {Number(level)}),
           static_cast<float>(counters ? counters->LevelWiseRewardedAdCount() : 0));
}

void AdsAnalyticsHandler::AdEvent(Platform::AdAction action, Platform::AdType type, const std::string& placement) {
    const std::string sentPlacement = placement.empty() ? "NULL" : placement;
    Platform::Services::DesignAnalytics()->AdEvent(action, type, kMediationNetworkName, sentPlacement);
    // Logs the placement as sent, after the empty one was replaced.
    Engine::Log::Info(std::string("AdEvent: ") + Platform::AdActionName(action) + " " + Platform::AdTypeName(type) + " " +
                      kMediationNetworkName + " " + sentPlacement);
}

}  // namespace Orvyn::Analytics
