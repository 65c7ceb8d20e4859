#pragma once

#include <cstdint>

namespace Orvyn::Events::BalloonRise {

// Balloon rise's own analytics events, answered by the analytics' BalloonRiseAnalyticsHandler
// (found in the scene library; without one nothing is sent).
class IBalloonRiseAnalytics {
public:
    virtual ~IBalloonRiseAnalytics() = default;
    // "BalloonFlight_Started" with the core level: each time the player joins (the popup shown).
    virtual void BalloonFlight_Started(std::int32_t level) = 0;
    // "BalloonFlight_Milestone_Completed": once per milestone paid, in level order.
    virtual void BalloonFlight_Milestone_Completed(std::int32_t milestone, std::int32_t level) = 0;
};

}  // namespace Orvyn::Events::BalloonRise
