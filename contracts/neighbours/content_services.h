#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "engine/core/signal.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class LevelDataSO;
namespace OrderSystem {
class BaseOrder;
}

// Levels, content and orders. The content handler and the content-source parser are built
// (content/levels/, content/formats/) and have no placeholder: the service steps bind their rows.

// Resolves and caches the content variant; forgets content of completed levels.
class IGameContentHandler {
public:
    virtual ~IGameContentHandler() = default;
    virtual void Init() = 0;
    virtual void OnLevelComplete(std::int32_t level) = 0;
};

// The level manager, which raises the level changes the merge board root forwards. Built
// (content/levels/CoreLevelManager): callers find it in the scene library.
class ICoreLevelManager {
public:
    virtual ~ICoreLevelManager() = default;
    virtual void Init() = 0;
    // Adds the action to the level-change callback; the key identifies it for removal.
    virtual void RegisterOnLevelChangeAction(LevelAction action, Engine::SignalKey key) = 0;
    virtual void DeRegisterOnLevelChangeAction(Engine::SignalKey key) = 0;

    // What the order handlers ask.
    // Every order of the current level is recorded as served; false, logged, before any
    // level data was read.
    virtual bool IsLevelCompleted() = 0;
    virtual bool IsOrderServed(const std::string& orderId) const = 0;
    // Records the order as served, saves and pays its rewards and the events' extras.
    virtual void OnOrderServed(const std::string& orderId) = 0;
    virtual std::int32_t GetCurrentLevelNo() const = 0;
    // Null until a level string was read.
    virtual const LevelDataSO* GetCurrentLevelDataSO() const = 0;
    // Queues the level complete popup as the next automatic popup.
    virtual void ShowLevelCompleteView() = 0;
    virtual void OnLevelCompleteAnalyticsEvent() = 0;

    // What the level complete popup asks.
    // The current level's rewards; none before any level data was read.
    virtual std::vector<Foundation::RewardData> GetCurrentLevelRewardData() const = 0;
    // The claim: pays the level rewards (twice for the double claim), moves to the next level,
    // renews the orders and raises the level change.
    virtual void OnLevelCompleteWithSingleReward() = 0;
    virtual void OnLevelCompleteWithDoubleReward() = 0;
};

// The content-source payload: grants owed at start and removals due at the current level.
class IGameContentSourceParser {
public:
    virtual ~IGameContentSourceParser() = default;
    virtual void SyncFromRuntimeAndGrantAtInitManagers() = 0;
    virtual void ApplyPendingRemovals() = 0;
};

// The board's order handlers.
class IGameOrderHandler {
public:
    virtual ~IGameOrderHandler() = default;
    virtual void Init() = 0;
    virtual void OnServableItemUpdate() = 0;
    // Tells every open order how many items of the id the board holds; true when an open
    // order asks for the id and the quantity is above 0.
    virtual bool IsItemAvailable(const std::string& itemId, std::int32_t quantity) = 0;
    // The item ids the open orders still wait for.
    virtual std::vector<std::string> GetOrderItemsList() const = 0;
    // The same list, for the idle nudge, duplicates kept.
    virtual std::vector<std::string> GetNotReadyOrderItemsList() const = 0;
    // The first missing item of the first order that misses one; "" when none does.
    virtual std::string GetFirstNotReadyItem() const = 0;
    // Whether some open order asks for the id at all, covered or not.
    virtual bool IsItemAvailableInOrder(const std::string& itemId) const = 0;
};

// The order strip.
class IGameOrderView {
public:
    virtual ~IGameOrderView() = default;
    virtual void SetOrderViewPos() = 0;
    // Makes the order's card, which registers its callbacks; the card keeps the order alive
    // while it animates a serve.
    virtual void GenerateOrderView(const std::shared_ptr<OrderSystem::BaseOrder>& order) = 0;
    // Sorts the cards, then applies the new order to the strip.
    virtual void ArrangeOrderListData() = 0;
    virtual void SetSiblingIndexOfOrderViews() = 0;
};

// The level complete popup. The board root only asks whether its scene object is active;
// without one no finished level is waiting.
class ILevelCompleteView {
public:
    virtual ~ILevelCompleteView() = default;
};

// Long orders. Built (content/orders/long_order/LongOrderManager): the load-complete step
// finds it in the scene library.
class ILongOrderManager {
public:
    virtual ~ILongOrderManager() = default;
    // Makes the next entry of the chain current when the core level reaches it and shows its
    // invitation; once per start, when loading completes.
    virtual void Initialize() = 0;
};

}  // namespace Orvyn::CoreGame
