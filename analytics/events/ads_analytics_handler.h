#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/ad_revenue_analytics_data_manager.h"
#include "analytics/events/analytics_handler_base.h"
#include "platform/analytics/analytics_types.h"
#include "purchases/adverts/i_ads_analytics_handler.h"

namespace Orvyn::Analytics {

// An early advert revenue milestone for the attribution service.
struct AttributionAdRevenueData {
    std::string attributionToken;
    float adRevenue = 0;
};

// Adverts: paid impressions with their revenue (per impression and batched per format), early
// revenue milestones during the first three calendar days, the advert life cycle and the
// analytics service's own ad events.
class AdsAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::Plugin::Ad::IAdsAnalyticsHandler {
public:
    // The network name sent with the service's ad events: a setting of the mediation in use.
    static constexpr const char* kMediationNetworkName = "Mediation";
    // Milestones are counted only while the player is in the first days of play.
    static constexpr std::int32_t kAttributionDays = 3;

    // Editor data, in the order the milestones are checked.
    std::vector<AttributionAdRevenueData> _attributionAdRevenueDatas;

    void Start() override;

    // One paid impression, on the main thread.
    void LogEvent_AdRevenueMediation(const std::string& platform, const std::string& source, const std::string& unitName,
                                     const std::string& format, double value, const std::string& currency);
    void AdRevenueImpression(const std::string& format, double value);
    void CheckForThrowAttributionEvent(double revenue);
    AdRevenueAnalyticsPlayerData& GetAdRevenuePlayerData(const std::string& format);
    void LogEvent_AdRevenueEventKeyValue(const std::string& eventName, double threshold, double ecpm);

    void LoadData() { (void)AdRevenueAnalyticsDataManager::GetData(); }
    void SaveData() { AdRevenueAnalyticsDataManager::SaveData(); }

    void Rewarded_Ad_Requested() {}
    void Rewarded_Ad_Loaded() override {}
    void Rewarded_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                    const std::string& responseCode) override;
    void Rewarded_Ad_Displayed(const std::string& location) override;
    void Rewarded_Ad_Close(const std::string& location) override;
    void Rewarded_Ad_Completed(const std::string& location) override;
    void Interstitial_Ad_Requested() {}
    void Interstitial_Ad_Loaded() override {}
    void Interstitial_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                        const std::string& responseCode) override;
    void Interstitial_Ad_Displayed(const std::string& location) override;
    void Interstitial_Ad_Completed(const std::string& location) override;
    void Interstitial_Ad_Close(const std::string& location) override;
    void Rewarded_Ad_Failed_Popup_Displayed() override {}
    // The rewarded adverts watched during the level just completed, as the design value.
    void RewardAd_Impression_Per_Level(std::int32_t level);

    // The analytics service's own ad event; an empty placement goes as "NULL".
    void AdEvent(Platform::AdAction action, Platform::AdType type, const std::string& placement);
    void AdGAEvent(Platform::AdAction action, Platform::AdType type, const std::string& placement) override {
        AdEvent(action, type, placement);
    }
};

}  // namespace Orvyn::Analytics
