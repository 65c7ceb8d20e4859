#pragma once

#include <string>

#include "contracts/neighbours/remote_services.h"

namespace Orvyn::CoreGame {

// The application update gate's configuration component: the one remote value applied
// before all others. Its Init reads the text and runs the gate.
class IApplicationUpdateConfig {
public:
    virtual ~IApplicationUpdateConfig() = default;
    virtual void Init(const std::string& configString) = 0;
    // The text used when no remote value arrives.
    virtual std::string DefaultConfigString() const = 0;
};

// What the update gate needs of the game manager: the second half of the manager
// initialisation, started directly or when the player postpones an optional update.
class IStartUpGameManager {
public:
    virtual ~IStartUpGameManager() = default;
    virtual void InitManagers() = 0;
    // The remote-configuration manager the gate asks to hand out the values; nullptr when the
    // scene has none.
    virtual IRemoteConfigManager* RemoteConfigManager() = 0;
};

}  // namespace Orvyn::CoreGame
