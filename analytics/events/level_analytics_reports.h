#pragma once

#include <cstdint>

#include "contracts/neighbours/analytics_services.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// The level manager's one door to the analytics at a level's end: the handlers' reports in
// their fixed order (time based, level, marketing, adverts, bubbles), while the per-level
// counters are still those of the level just completed. The level clock is the analytics
// record's level part; while it has not landed the level's time and score read as 0.
class LevelAnalyticsReports : public KestrunFramework::CustomBehaviour, public CoreGame::ILevelAnalyticsReports {
public:
    void OnLevelComplete(std::int32_t level) override;
    std::int32_t SaveLevelTime() override;
    std::int32_t LevelScore() const override;
    void ResetLevelWiseData() override;
    void OnLevelCompleteInSession() override;
    void OnLevelStart() override;
    void LevelCompleteRewardCollect(std::int32_t level) override;
};

}  // namespace Orvyn::Analytics
