#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's analytics: its two design events and what the periodic snapshot counts.
// Found in the scene library; without one nothing is sent or counted.
class IAdPassAnalyticsHandler {
public:
    virtual ~IAdPassAnalyticsHandler() = default;
    // "AdPass_Ad_Claimed:{index}", the one-based position just claimed by advert.
    virtual void Ad_Claimed(std::int32_t index) = 0;
    // "AdPass_IAP_Success:{iapId}:{index}", the one-based position of the first reward bought.
    virtual void IAP_Success(const std::string& iapId, std::int32_t index) = 0;

    virtual void OnAdPassPopupOpenedNsec(bool isAuto) = 0;
    virtual void OnAdPassAdWatchedNsec() = 0;
    virtual void OnAdPassPurchaseNsec() = 0;
    virtual void OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) = 0;
    // The advert offer shown and the advert button tapped, by view name ("AdPass").
    virtual void OnAdViewShown(const std::string& viewName) = 0;
    virtual void OnAdButtonClickCount(const std::string& viewName) = 0;
};

}  // namespace Orvyn::Feature::AdPass
