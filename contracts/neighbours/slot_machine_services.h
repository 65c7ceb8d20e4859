#pragma once

#include "contracts/neighbours/neighbour.h"
#include "contracts/neighbours/order_extra_services.h"

namespace Orvyn::CoreGame {

// Slot machine, puzzle master and leaderboard.

// Built (features/slot_machine/SlotMachineEventManager), which registers its own fan-out rows.
class ISlotMachineEventManager : public IOrderExtraSource {
public:
    virtual ~ISlotMachineEventManager() = default;
    virtual void CheckForEventInit() = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};
class IPuzzleMasterManager {
public:
    virtual ~IPuzzleMasterManager() = default;
    virtual void Init() = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};
// The leaderboard manager.
class ITsSdkLBManager {
public:
    virtual ~ITsSdkLBManager() = default;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};


}  // namespace Orvyn::CoreGame
