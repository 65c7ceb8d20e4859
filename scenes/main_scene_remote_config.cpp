#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/update/application_update_config.h"
#include "scenes/main_scene_content.h"
#include "services/remote_config/ab_test_handler.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_services_manager.h"

namespace Orvyn::CoreGame::MainSceneContent {

RemoteServices::RemoteConfigManager* AddRemoteServices(MainSceneParts& parts) {
    Service<RemoteServices::ABTestHandler>(parts.services, "ABTestHandler");
    auto* config = Service<RemoteServices::RemoteConfigManager>(parts.services, "RemoteConfigManager");
    auto* services = Service<RemoteServices::RemoteServicesManager>(parts.services, "RemoteServicesManager");
    services->_remoteConfigManager = config;
    return config;
}

void ListRemoteConfigs(RemoteServices::RemoteConfigManager& config,
                       const std::vector<Engine::Ref<KestrunFramework::CustomBehaviour>>& scanned) {
    // The editor's list: every configuration component of the scene in the order the builder
    // made them, the update gate's apart, so a feature's component takes part by being built.
    // Taken from the library's scan of the scene (the same walk, in the same order), so the
    // scene is walked once rather than once more for the configurations.
    for (const Engine::Ref<KestrunFramework::CustomBehaviour>& behaviour : scanned) {
        auto* component = dynamic_cast<Foundation::BaseConfig*>(behaviour.get());
        if (!component) continue;
        if (dynamic_cast<ApplicationUpdateConfig*>(component)) {
            if (!config.applicationVersionUpdateRCConfig) config.applicationVersionUpdateRCConfig = component;
            continue;
        }
        config.baseConfigList.emplace_back(component);
    }
    if (!config.applicationVersionUpdateRCConfig)
        Engine::Log::Error("GameScenes: the main scene has no application update configuration");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
