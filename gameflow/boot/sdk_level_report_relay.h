#pragma once

#include "foundation/component/custom_behaviour.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "services/sdk_bridge/adapter/ads_controller.h"

namespace Orvyn::CoreGame {

// Holds the SDK analytics handler's place for the level reports: the analytics entry point
// hands it each level start and completion, which go on to the SDK (its puzzle tracker and
// puzzle master goals). The full handler, which sets the puzzle parameters first, takes these
// over when it lands.
class SdkLevelReportRelay final : public KestrunFramework::CustomBehaviour, public Foundation::ITessaraSdkAnalyticsHandler {
public:
    void OnLevelStart(int levelNo) override { TessaraSdk::PuzzleController::GetInstance().OnLevelStart(levelNo); }
    void OnLevelComplete(int levelNo, int timeToClearLevel, int score) override {
        TessaraSdk::PuzzleController::GetInstance().OnLevelComplete(levelNo, timeToClearLevel, score);
    }
};

}  // namespace Orvyn::CoreGame
