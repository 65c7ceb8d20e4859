#include "gameflow/neighbours/remote_services.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_remote_config_component.h"
#include "gameflow/game/update_seams.h"

namespace Orvyn::CoreGame {

void PlaceholderRemoteServices::Init(NeighbourAction onRemoteServicesReady) {
    _kept = std::move(onRemoteServicesReady);
    KestrunFramework::ILibrary* library = KestrunFramework::CustomBehaviour::ml();
    IApplicationUpdateConfig* updateConfig =
        library ? KestrunFramework::CustomBehaviour::FindObjFromLibrary<IApplicationUpdateConfig>() : nullptr;
    if (updateConfig) {
        updateConfig->Init(updateConfig->DefaultConfigString());
        return;
    }
    Engine::Log::Warning("[RemoteServices] No application update gate in the scene; the start goes on without it");
    FetchAndUpdateData();
    if (initManagers) initManagers();
}

void PlaceholderRemoteServices::FetchAndUpdateData() {
    // Nothing is fetched: each configuration component reads its key from the platform's
    // remote configuration when there is a value, else its default text. The update
    // configuration is not one of them: its Init above is what leads here.
    if (KestrunFramework::CustomBehaviour::ml()) {
        if (const auto* configs = KestrunFramework::CustomBehaviour::FindObjsFromLibrary<Foundation::IRemoteConfigComponent>()) {
            // A copy: a component's value may change what the library holds.
            const auto components = *configs;
            for (const auto& config : components)
                if (Foundation::IRemoteConfigComponent* live = config.get()) live->ApplyRemoteValue();
        }
    }
    NeighbourAction action = std::exchange(_kept, nullptr);
    if (action) action();
}

}  // namespace Orvyn::CoreGame
