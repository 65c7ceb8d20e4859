#pragma once

#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// Sign-in and cloud sync, which land with their own issue.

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

class PlaceholderLoginManager final : public ILoginManager {
public:
    void Init(NeighbourAction onSuccess) override { CompleteAtOnce(onSuccess); }
};
class PlaceholderCloudSyncManager final : public ICloudSyncManager {
public:
    void Init(NeighbourAction onLoadComplete) override { CompleteAtOnce(onLoadComplete); }
};

MZ_PLACEHOLDER_OF(ILoginManager, PlaceholderLoginManager);
MZ_PLACEHOLDER_OF(ICloudSyncManager, PlaceholderCloudSyncManager);

}  // namespace Orvyn::CoreGame
