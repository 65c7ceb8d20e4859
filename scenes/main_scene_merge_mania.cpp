#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/merge_mania/merge_mania_config.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "features/merge_mania/merge_mania_event_data_so.h"
#include "features/merge_mania/merge_mania_event_handler.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::MergeMania::MergeManiaEventDataSO;
using MetaGame::MergeMania::MergeManiaEventHandler;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over (the authored schedule).
constexpr const char* kDefaultConfigAddress = "merge_mania/MergeManiaConfig";

// The SDK's list of running events reads merge mania under its tracking name; the feature sits
// above the analytics and cannot answer it itself.
class MergeManiaRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return MergeManiaEventHandler::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* handler = FindOne<MergeManiaEventHandler>();
        return handler && handler->IsEventRunningRightNow();
    }
};

}  // namespace

void AddMergeMania(MainSceneParts& parts) {
    MergeManiaEventDataSO::RegisterType();
    const Engine::Ref<MergeManiaEventDataSO> asset =
        Engine::DataAssets::Load<MergeManiaEventDataSO>(MergeManiaEventDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no merge mania data at \"") + MergeManiaEventDataSO::kAddress +
                           "\"; merge mania has no goals");
    // Its record, which MainDataManager loads at the start.
    Service<MetaGame::MergeMania::MergeManiaDataManager>(parts.services,
                                                         MetaGame::MergeMania::MergeManiaDataManager::kDataId);
    auto* handler = Service<MergeManiaEventHandler>(parts.services, "MergeManiaEventHandler");
    handler->mergeManiaEventDataSO = asset;
    Service<MergeManiaRunningEvent>(parts.services, "MergeManiaRunningEvent");
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::MergeManiaConfig>(parts.services, "MergeManiaConfig");
    SetShippedDefault(*config, kDefaultConfigAddress, "merge mania is off");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
