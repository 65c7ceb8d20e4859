#pragma once

#include <memory>
#include <string>

#include "content/orders/base_order_handler.h"
#include "contracts/neighbours/race_event_services.h"
#include "engine/core/signal.h"

namespace Engine {
class Transform;
}

namespace Orvyn::Feature::WaveRush {

class WaveRushHandler;

// The race order: one order of the race copy (customer WaveRushPlayer, reward "Leaf" x 1, no id).
class WaveRushOrder final : public CoreGame::OrderSystem::BaseOrder {
public:
    explicit WaveRushOrder(CoreGame::OrderData data) : BaseOrder(std::move(data)) {}
    Orvyn::OrderType OrderType() const override { return Orvyn::OrderType::WaveRush; }
};

// The board's handler of the race order: at most one order, the race copy's order at the
// player's count. It is built on the board root with the other order handlers; its order is
// made at the board's first start with a race running, when a race starts on the board, and
// after each served order once the card's customer has left.
//
// The card serves it through the level manager (ServeKind::WaveRush), which calls ServeOrder
// here (the order is served, its "Leaf" paid, the order taken off, the player's count raised)
// and then raises onServed, from which the dog rescue and dice roll extras and the SDK's
// served-order record are paid and sent by their own listeners. When a race is decided or its
// time runs out with the order still open, the handler drops it (OnRaceComplete) and the card
// hears onOrderRemoved.
class WaveRushOrderHandler : public CoreGame::OrderSystem::BaseOrderHandler, public CoreGame::IWaveRushOrderServe {
public:
    // Once per board session, when a race order can be shown.
    void Init() override;
    // Makes the current race order and its card (nothing when no race runs, its time is over,
    // all its orders are served, or the order is already open).
    void InitializeData();

    // The level manager's serve (any id matches: race orders have none). False, with nothing
    // done, when no race order is open.
    bool ServeOrder(const std::string& orderId, CoreGame::OrderData& served) override;
    // The served card's customer has left: the race screen opens and the next order is made.
    void OrderServeAnimationComplete();
    // The race was decided or its time ran out: the open order leaves, the board's items of its
    // ids re-sync their ready marks, and onOrderRemoved tells the card. Nothing when none is open.
    void OnRaceComplete();

    // The task event ServeOrder of a served race order (raised by the card, which knows the
    // customer anchor the task's flight starts at).
    static void RaiseServeOrderTask(const CoreGame::OrderSystem::OrderPtr& order, Engine::Transform* customerAnchor);

    // The open order; null when none.
    std::shared_ptr<WaveRushOrder> CurrentOrder() const;
    bool IsInitialized() const { return isInitialized; }

    // The open order left without a serve (a decided or expired race); the card removes itself.
    Engine::OwnedSignal<WaveRushOrderHandler, const WaveRushOrder&> onOrderRemoved;

private:
    WaveRushHandler* Handler() const;
    void InitializeOrderViews();

    bool isInitialized = false;
};

}  // namespace Orvyn::Feature::WaveRush
