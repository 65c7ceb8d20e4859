#pragma once

#include <string>

#include "platform/analytics/analytics_types.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The advert events of the analytics (the analytics' advert handler answers it). Found in the
// scene library; nothing is sent without one.
class IAdsAnalyticsHandler {
public:
    virtual ~IAdsAnalyticsHandler() = default;
    // The analytics service's own advert event; an empty placement goes as "NULL".
    virtual void AdGAEvent(Platform::AdAction action, Platform::AdType type, const std::string& placement) = 0;
    virtual void Rewarded_Ad_Loaded() = 0;
    virtual void Rewarded_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                            const std::string& responseCode) = 0;
    virtual void Rewarded_Ad_Displayed(const std::string& location) = 0;
    virtual void Rewarded_Ad_Close(const std::string& location) = 0;
    virtual void Rewarded_Ad_Completed(const std::string& location) = 0;
    virtual void Rewarded_Ad_Failed_Popup_Displayed() = 0;
    virtual void Interstitial_Ad_Loaded() = 0;
    virtual void Interstitial_Ad_Failed_To_Load(const std::string& location, const std::string& mediation,
                                                const std::string& responseCode) = 0;
    virtual void Interstitial_Ad_Displayed(const std::string& location) = 0;
    virtual void Interstitial_Ad_Completed(const std::string& location) = 0;
    virtual void Interstitial_Ad_Close(const std::string& location) = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
