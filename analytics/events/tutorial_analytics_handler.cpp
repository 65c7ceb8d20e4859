/*
 * Turns tutorial steps into an event and a design event with the same category and step number,
 * and tutorial ends into attribution events.
 */
#include "analytics/events/tutorial_analytics_handler.h"

namespace Orvyn::Analytics {

using CoreGame::Tutorials::TutorialType;

void TutorialAnalyticsHandler::TutorialStep_Start(const std::string& category, std::int32_t stepNo) {
    Send("TutorialStep_Start", {{CATEGORY, category}, {STEP_COUNT, Number(stepNo)}});
    Design(DesignId("TutorialStep_Start", {category, Number(stepNo)}));
}

void TutorialAnalyticsHandler::TutorialStep_Complete(const std::string& category, std::int32_t stepNo) {
    Send("TutorialStep_Complete", {{CATEGORY, category}, {STEP_COUNT, Number(stepNo)}});
    Design(DesignId("TutorialStep_Complete", {category, Number(stepNo)}));
}

// Types other than these two send nothing here. No flag records an earlier completion, so each
// call sends its token again.
void TutorialAnalyticsHandler::TutorialComplete(TutorialType type) {
    if (type == TutorialType::FTUE) {
        Attribution(kFtueToken);
    } else if (type == TutorialType::FirstOrder) {
        Attribution(kFirstOrderToken);
    }
}

}  // namespace Orvyn::Analytics
