#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// Remote configuration and the remote-services client (RemoteServices::RemoteServicesManager
// and RemoteConfigManager in services/remote_config implement them).

// Waits for the remote-services client, then fetches and activates the remote configuration
// and applies only the application update configuration (whose gate goes on from there).
class IRemoteServicesManager {
public:
    virtual ~IRemoteServicesManager() = default;
    virtual void Init(NeighbourAction onRemoteServicesReady) = 0;
};

// Hands every remote-configuration component its value, then calls the kept action once.
// The update gate calls it.
class IRemoteConfigManager {
public:
    virtual ~IRemoteConfigManager() = default;
    virtual void FetchAndUpdateData() = 0;
};

}  // namespace Orvyn::CoreGame
