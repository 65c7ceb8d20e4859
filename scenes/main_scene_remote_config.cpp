#include "engine/core/log.h"
#include "foundation/component/custom_behaviours_in.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/update/application_update_config.h"
#include "scenes/main_scene_content.h"
#include "services/remote_config/ab_test_handler.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_services_manager.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddRemoteServices(MainSceneParts& parts) {
    Service<RemoteServices::ABTestHandler>(parts.services, "ABTestHandler");
    auto* config = Service<RemoteServices::RemoteConfigManager>(parts.services, "RemoteConfigManager");
    auto* services = Service<RemoteServices::RemoteServicesManager>(parts.services, "RemoteServicesManager");
    services->_remoteConfigManager = config;

    // The editor's list: every configuration component of the scene in the order the builder
    // made them, the update gate's apart, so a feature's component takes part by being built.
    for (Engine::GameObject* root : parts.scene->GetRootGameObjects()) {
        for (Foundation::BaseConfig* component : KestrunFramework::ComponentsIn<Foundation::BaseConfig>(*root, true)) {
            if (dynamic_cast<ApplicationUpdateConfig*>(component)) {
                if (!config->applicationVersionUpdateRCConfig) config->applicationVersionUpdateRCConfig = component;
                continue;
            }
            config->baseConfigList.emplace_back(component);
        }
    }
    if (!config->applicationVersionUpdateRCConfig)
        Engine::Log::Error("GameScenes: the main scene has no application update configuration");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
