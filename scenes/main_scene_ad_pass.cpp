/*
 * Puts the advert pass into the main scene: its data asset is loaded, the manager is made and
 * handed it, and a configuration component then joins the manager's object. A failed load is
 * logged but does not stop the set-up, so the manager is still made and holds a null asset.
 */
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

using Feature::AdPass::AdPassDataSO;
using Feature::AdPass::AdPassManager;
using Feature::AdPass::AdPassSdkRuntimeConfig;

void AddAdPass(MainSceneParts& parts) {
    AdPassDataSO::RegisterType();
    const Engine::Ref<AdPassDataSO> asset = Engine::DataAssets::Load<AdPassDataSO>(AdPassDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no advert pass data at \"") + AdPassDataSO::kAddress +
                           "\"; the advert pass stays off");
    auto* manager = Service<AdPassManager>(parts.services, "AdPassManager");
    manager->adPassRewardDataSO = asset;
    // The configuration sits on the manager's own object, as the manager expects it.
    auto* config = manager->gameObject()->AddComponent<AdPassSdkRuntimeConfig>();
    // AddComponent takes no name, unlike the Service calls, so the component's id is given here.
    config->id = KestrunFramework::ComponentId("AdPassSdkRuntimeConfig");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
