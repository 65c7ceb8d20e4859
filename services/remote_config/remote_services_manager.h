#pragma once

#include <functional>

#include "contracts/neighbours/remote_services.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/remote_config/remote_config_manager.h"

namespace Orvyn::RemoteServices {

// Starts the remote services at load start: the dependency check, then the key-value
// analytics, the crash reporter's user and the remote configuration, whose update gate
// decides whether the start goes on.
class RemoteServicesManager : public KestrunFramework::CustomBehaviour, public CoreGame::IRemoteServicesManager {
public:
    // How long an unavailable dependency waits before it is checked again. The start cannot
    // go on without the remote services, and a player left on the loading bar with no retry
    // would have to restart the game.
    static constexpr double kDependencyRetrySeconds = 5.0;

    // ---- Editor data ----
    Engine::Ref<RemoteConfigManager> _remoteConfigManager;

    bool isInit = false;
    Platform::DependencyStatus dependencyStatus = Platform::DependencyStatus::UnavailableOther;

    // Called once, by the game manager's load start. Returns at once.
    void Init(CoreGame::NeighbourAction onCompleteInit) override;

private:
    Engine::Routine WaitForInit(CoreGame::NeighbourAction onCompleteInit);
    void CheckDependencies();
    Engine::Routine RetryDependencies();
    void Initialize(CoreGame::NeighbourAction onCompleteInit);

    bool _started = false;
};

}  // namespace Orvyn::RemoteServices
