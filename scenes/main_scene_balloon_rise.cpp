#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/balloon_rise/balloon_rise_config.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Events::BalloonRise::BalloonRiseHandler;
using Events::BalloonRise::BalloonRiseSO;

// The remote configuration's default value: exactly the object the remote configuration would
// hand over (the authored window).
constexpr const char* kDefaultConfigAddress = "balloon_rise/BalloonRiseConfig";

// The SDK's list of running events reads balloon rise under its tracking name; the feature sits
// above the analytics and cannot answer it itself.
class BalloonRiseRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return BalloonRiseHandler::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* handler = FindOne<BalloonRiseHandler>();
        return handler && handler->IsEventRunningRightNow();
    }
};

}  // namespace

void AddBalloonRise(MainSceneParts& parts) {
    BalloonRiseSO::RegisterType();
    const Engine::Ref<BalloonRiseSO> asset = Engine::DataAssets::Load<BalloonRiseSO>(BalloonRiseSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no balloon rise data at \"") + BalloonRiseSO::kAddress +
                           "\"; balloon rise is off");
    // Its record, which MainDataManager loads at the start.
    Service<Events::BalloonRise::BalloonRiseDataManager>(parts.services,
                                                         Events::BalloonRise::BalloonRiseDataManager::kDataId);
    // Registers its own start-up, level and board rows when it wakes.
    auto* handler = Service<BalloonRiseHandler>(parts.services, "BalloonRiseHandler");
    handler->balloonRiseSO = asset;
    Service<BalloonRiseRunningEvent>(parts.services, "BalloonRiseRunningEvent");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes the window into the same data asset the handler reads.
    auto* config = Service<Events::BalloonRise::BalloonRiseConfig>(parts.services, "BalloonRiseConfig");
    config->_balloonRiseEventDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "balloon rise keeps its authored window");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
