#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// What the start-up asks of sign-in (GameLoginManager) and cloud sync (GameCloudSyncManager).

// Initialises the sign-in clients; the action runs after the first express login succeeds.
class ILoginManager {
public:
    virtual ~ILoginManager() = default;
    virtual void Init(NeighbourAction onSuccess) = 0;
};
// Starts cloud sync; the action (possibly none) runs once the first sync decision is made.
class ICloudSyncManager {
public:
    virtual ~ICloudSyncManager() = default;
    virtual void Init(NeighbourAction onLoadComplete) = 0;
};

}  // namespace Orvyn::CoreGame
