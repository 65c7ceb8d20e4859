#pragma once

#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// Remote configuration and the remote-services client.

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

// Stands for both until the remote configuration lands: nothing is fetched, so the update
// configuration gets its own default text, and every other configuration component of the
// library its value when the update gate asks for the values. When no update gate is in the scene either, it goes on as a
// gate that is switched off would: the kept action, then the manager initialisation.
class PlaceholderRemoteServices final : public IRemoteServicesManager, public IRemoteConfigManager {
public:
    // The game manager's InitManagers, for the case without an update gate.
    NeighbourAction initManagers;

    void Init(NeighbourAction onRemoteServicesReady) override;
    void FetchAndUpdateData() override;

private:
    NeighbourAction _kept;
};

MZ_PLACEHOLDER_OF(IRemoteServicesManager, PlaceholderRemoteServices);
MZ_PLACEHOLDER_OF(IRemoteConfigManager, PlaceholderRemoteServices);

}  // namespace Orvyn::CoreGame
