#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "contracts/analytics/i_tutorial_analytics_handler.h"

namespace Orvyn::Analytics {

// Every tutorial's steps, and an attribution event at the end of each run of the first-time
// and first-order tutorials.
class TutorialAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::ITutorialAnalyticsHandler {
public:
    static constexpr const char* CATEGORY = "Category";
    static constexpr const char* STEP_COUNT = "StepCount";
    // Settings of the attribution service.
    static constexpr const char* kFtueToken = "f7t2ue";
    static constexpr const char* kFirstOrderToken = "o1rd3r";

    void TutorialStep_Start(const std::string& category, std::int32_t stepNo) override;
    void TutorialStep_Complete(const std::string& category, std::int32_t stepNo) override;
    void TutorialComplete(CoreGame::Tutorials::TutorialType type) override;
};

}  // namespace Orvyn::Analytics
