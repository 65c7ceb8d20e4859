#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/rave_reviews/rave_reviews_analytics_handler.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/rave_reviews_remote_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::RaveReviews::RaveReviewsDataSO;
using Feature::RaveReviews::RaveReviewsHandler;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over.
constexpr const char* kDefaultConfigAddress = "rave_reviews/RaveReviewsConfig";

// The SDK's list of running events reads the rave reviews under their tracking name; the
// feature sits above the analytics and cannot answer it itself.
class RaveReviewsRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return RaveReviewsHandler::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* handler = FindOne<RaveReviewsHandler>();
        return handler && handler->IsEventRunningRightNow();
    }
};

}  // namespace

void AddRaveReviews(MainSceneParts& parts) {
    RaveReviewsDataSO::RegisterType();
    const Engine::Ref<RaveReviewsDataSO> asset =
        Engine::DataAssets::Load<RaveReviewsDataSO>(RaveReviewsDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no rave reviews data at \"") + RaveReviewsDataSO::kAddress +
                           "\"; no order carries smileys");
    // The saved record, which MainDataManager loads at the start.
    Service<Feature::RaveReviews::RaveReviewsDataManager>(parts.services,
                                                          Feature::RaveReviews::RaveReviewsDataManager::kDataId);
    auto* handler = Service<RaveReviewsHandler>(parts.services, "RaveReviewsHandler");
    handler->raveReviewsDataSO = asset;
    Service<Feature::RaveReviews::RaveReviewsAnalyticsHandler>(parts.services, "RaveReviewsAnalyticsHandler");
    Service<RaveReviewsRunningEvent>(parts.services, "RaveReviewsRunningEvent");
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::RaveReviewsRemoteConfig>(parts.services, "RaveReviewsRemoteConfig");
    config->raveReviewsDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
