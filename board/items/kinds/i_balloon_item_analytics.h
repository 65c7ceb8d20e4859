#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The balloon's own collection event ("BalloonFlight_Balloon_Collected"), answered by the
// analytics' BalloonRiseAnalyticsHandler. Found in the scene library; without one nothing is sent.
class IBalloonItemAnalytics {
public:
    virtual ~IBalloonItemAnalytics() = default;
    virtual void BalloonFlight_Balloon_Collected(const std::string& itemId) = 0;
};

}  // namespace Orvyn::CoreGame
