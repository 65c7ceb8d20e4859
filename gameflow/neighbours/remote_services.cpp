#include "gameflow/neighbours/remote_services.h"

#include <utility>

#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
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
    NeighbourAction action = std::exchange(_kept, nullptr);
    if (action) action();
}

}  // namespace Orvyn::CoreGame
