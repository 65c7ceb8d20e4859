#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/events/analytics_handler_base.h"
#include "features/puzzle_master/i_puzzle_master_views.h"
#include "features/puzzle_master/puzzle_master_manager.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::PuzzleMaster::PuzzleMasterManager;

// The SDK's list of running events reads puzzle master under its tracking name; the feature sits
// below the analytics and cannot answer it itself.
class PuzzleMasterRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return PuzzleMasterManager::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* manager = FindOne<PuzzleMasterManager>();
        return manager && manager->IsEventRunningRightNow();
    }
};

class PuzzleMasterAnalyticsHandler : public Analytics::AnalyticsHandlerBase,
                                     public Feature::PuzzleMaster::IPuzzleMasterAnalytics {
public:
    void PuzzleMaster_Goal_Complete(std::int32_t goalId) override {
        Send("PuzzleMaster_Goal_Complete", {{"GoalId", Analytics::Number(goalId)}});
    }
};

}  // namespace

void AddPuzzleMaster(MainSceneParts& parts) {
    // Registers its own start-up and board rows when it wakes; the SDK keeps the day, the game no
    // record.
    Service<PuzzleMasterManager>(parts.services, "PuzzleMasterManager");
    Service<PuzzleMasterRunningEvent>(parts.services, "PuzzleMasterRunningEvent");
    Service<PuzzleMasterAnalyticsHandler>(parts.services, "PuzzleMasterAnalyticsHandler");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
