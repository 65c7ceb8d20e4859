#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "engine/core/signal.h"
#include "foundation/values/claim_event.h"
#include "foundation/values/reward_records.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class LevelDataSO;
struct OrderData;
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

// The kinds of order a card serves: one of the level's own, the accepted long order, a
// welcome-back order of the day's or the session's batch, pool party's milestone order, or wave
// rush's race order. Each pays and saves in its own way; only the level's own count towards the
// level.
enum class ServeKind : std::int32_t { Normal, Long, WelcomeBackDay, WelcomeBackSession, PoolParty, WaveRush };

// What a served order did, as its listeners need it: the order and its kind, the sum of its
// items' tiers, what it paid, and the order's record (null when the strip had no such level
// order; valid while the signal is raised).
struct ServeEvent {
    std::string orderId;
    std::int32_t tierTotal = 0;
    std::vector<Foundation::RewardData> rewards;
    const OrderData* order = nullptr;
    ServeKind kind = ServeKind::Normal;
};

// The level manager, which raises the level changes the merge board root forwards. Built
// (content/levels/CoreLevelManager): callers find it in the scene library.
class ICoreLevelManager {
public:
    // Raised once per serve of any kind, after the order was recorded, saved and paid: the live
    // events' extras, the order analytics and the served card take part from here.
    Engine::OwnedSignal<ICoreLevelManager, const ServeEvent&> onServed;
    // Raised once per claim of a finished level, after its rewards were paid and the next level
    // started (before the level change reaches its subscribers).
    Engine::OwnedSignal<ICoreLevelManager, const Foundation::ClaimEvent&> onClaimed;

    virtual ~ICoreLevelManager() = default;
    virtual void Init() = 0;
    // Adds the action to the level-change callback; it is never called once the owner is gone.
    // The key identifies it for removal.
    virtual void RegisterOnLevelChangeAction(const Engine::Object* owner, LevelAction action,
                                             Engine::SignalKey key) = 0;
    virtual void DeRegisterOnLevelChangeAction(Engine::SignalKey key) = 0;

    // What the order handlers ask.
    // Every order of the current level is recorded as served; false, logged, before any
    // level data was read.
    virtual bool IsLevelCompleted() = 0;
    virtual bool IsOrderServed(const std::string& orderId) const = 0;
    // The serve of an order of the strip, the one way a card's serve takes effect, then
    // onServed. A level order (Normal) is taken off the strip's handler, recorded as served in
    // the level, saved and paid; a welcome-back order is paid, taken off and saved by its
    // batch's handler; the long order is paid and closed by its manager, and its chains leave
    // the game. A serve of an order that is not open (a second serve) pays nothing and raises
    // nothing.
    virtual void Serve(const std::string& orderId, ServeKind kind) = 0;
    virtual std::int32_t GetCurrentLevelNo() const = 0;
    // Null until a level string was read.
    virtual const LevelDataSO* GetCurrentLevelDataSO() const = 0;
    // Pays a live event's extra for a served order, as free earn, reported as income from
    // the event (sourceItemId). A level manager that pays nothing (a test's) leaves it.
    virtual void GrantServeExtra(const std::vector<Foundation::RewardData>& rewards, const char* sourceItemId) const {
        (void)rewards;
        (void)sourceItemId;
    }
    // Queues the level complete popup as the next automatic popup.
    virtual void ShowLevelCompleteView() = 0;
    virtual void OnLevelCompleteAnalyticsEvent() = 0;

    // What the level complete popup asks.
    // The current level's rewards; none before any level data was read.
    virtual std::vector<Foundation::RewardData> GetCurrentLevelRewardData() const = 0;
    // The claim of a finished level, its one entry point: pays the level rewards rewardTimes
    // times (2 for the double claim), moves to the next level, renews the orders, raises
    // onClaimed and then the level change. Refused (logged) while an order is open.
    virtual void ClaimLevel(std::int32_t rewardTimes) = 0;

protected:
    void RaiseServed(const ServeEvent& served) { onServed.Invoke(served); }
    void RaiseClaimed(const Foundation::ClaimEvent& claimed) { onClaimed.Invoke(claimed); }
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

    // Where a level order's card shows its smiley reward (what a smiley flies to).
    struct SmileyRewardPlace {
        std::string orderId;
        Engine::Transform* smiley = nullptr;
    };
    // One place for each card of a level order whose reward row shows a smiley, in the
    // strip's order.
    virtual std::vector<SmileyRewardPlace> GetSmileyRewardPlaces() const = 0;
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
