#pragma once

#include <cstdint>
#include <string>

#include "contracts/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {

// The tutorial events of the analytics handlers, found in the scene library; without one no
// tutorial event is sent. The category is the tutorial type's name, the step number 1-based.
class ITutorialAnalyticsHandler {
public:
    virtual ~ITutorialAnalyticsHandler() = default;
    virtual void TutorialStep_Start(const std::string& category, std::int32_t stepNo) = 0;
    virtual void TutorialStep_Complete(const std::string& category, std::int32_t stepNo) = 0;
    virtual void TutorialComplete(Tutorials::TutorialType type) = 0;
};

}  // namespace Orvyn::CoreGame
