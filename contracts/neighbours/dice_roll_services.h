#pragma once

#include "contracts/neighbours/neighbour.h"
#include "contracts/neighbours/order_extra_services.h"

namespace Orvyn::CoreGame {

// The dice roll event (features/dice_roll/): it registers its own start-up and board rows and
// hears served orders through ICoreLevelManager::onServed.
class IDiceRollEventManager : public IOrderExtraSource {
public:
    virtual ~IDiceRollEventManager() = default;
    virtual void Init() = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
    // A served order moves the player on by its tier total while the event runs for them.
    virtual bool IsEventActiveAndNotCompletedByUser() const = 0;
    virtual void OnOrderServe(std::int32_t tierTotal) = 0;
};

}  // namespace Orvyn::CoreGame
