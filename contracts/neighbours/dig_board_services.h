#pragma once

#include <string>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "contracts/neighbours/order_extra_services.h"

namespace Orvyn::CoreGame {

struct OrderData;

// The dig board event.
class IMineBoardEventManager : public IOrderExtraSource {
public:
    virtual ~IMineBoardEventManager() = default;
    // Loads the event's theme bundle when it is due, then calls the action.
    virtual void CheckForUpdateAndLoadThemeBundle(NeighbourAction onDone) = 0;
    virtual void Init() = 0;
    // The dig board is open.
    virtual bool IsGameplayEnabled() const = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
    virtual void OnCoreLevelChange(std::int32_t level) = 0;
    // Once per core level: picks which of the level's pending orders carry the event's rewards.
    virtual void PrepareOrderRewardsForLevel(std::int32_t level, const std::vector<OrderData>& pendingOrders) = 0;
    // A served order pays what the event attached to it; the event knows whether it runs.
    virtual void GrantOrderRewardsForOrder(const std::string& orderId) = 0;
};

class PlaceholderMineBoardEventManager final : public IMineBoardEventManager {
public:
    void CheckForUpdateAndLoadThemeBundle(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
    void Init() override {}
    bool IsGameplayEnabled() const override { return false; }
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    void OnCoreLevelChange(std::int32_t) override {}
    void PrepareOrderRewardsForLevel(std::int32_t, const std::vector<OrderData>&) override {}
    void GrantOrderRewardsForOrder(const std::string&) override {}
};

MZ_PLACEHOLDER_OF(IMineBoardEventManager, PlaceholderMineBoardEventManager);

}  // namespace Orvyn::CoreGame
