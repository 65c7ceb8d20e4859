#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/events/analytics_handler_base.h"
#include "features/ad_pass/i_ad_pass_analytics_handler.h"

namespace Orvyn::Analytics {

// The advert pass's design events and its counters of the periodic snapshot (the live-event
// window and the advert view counters of the record, found on use; without them the counts are
// dropped).
class AdPassAnalytics : public AnalyticsHandlerBase, public Feature::AdPass::IAdPassAnalyticsHandler {
public:
    void Ad_Claimed(std::int32_t index) override;
    void IAP_Success(const std::string& iapId, std::int32_t index) override;
    void OnAdPassPopupOpenedNsec(bool isAuto) override;
    void OnAdPassAdWatchedNsec() override;
    void OnAdPassPurchaseNsec() override;
    void OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) override;
    void OnAdViewShown(const std::string& viewName) override;
    void OnAdButtonClickCount(const std::string& viewName) override;
};

}  // namespace Orvyn::Analytics
