#pragma once

#include <memory>
#include <string>

#include "content/orders/base_order_handler.h"
#include "contracts/neighbours/race_event_services.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::PoolParty {

class PoolPartyManager;

// The milestone order of a pool party race: one order of the PoolPartyGirl with its end time.
class PoolPartyOrder final : public CoreGame::OrderSystem::BaseOrder {
public:
    PoolPartyOrder(CoreGame::OrderData data, Engine::DateTime end) : BaseOrder(std::move(data)), endTime(end) {}
    Orvyn::OrderType OrderType() const override { return Orvyn::OrderType::PoolParty; }

    Engine::DateTime endTime;

    // The game clock has passed the end.
    bool IsExpired(Engine::DateTime now) const { return endTime < now; }
    // Seconds from now to the end, at least 0.
    double RemainingSeconds(Engine::DateTime now) const;
};

// What the order's card and the race screen's tubes show of a milestone's time.
struct PoolPartyOrderClock {
    // The remaining seconds rounded up (at least 0) as "MM:SS", or "HH:MM:SS" above 3599 s.
    static std::string TimerText(double remainingSeconds);
    // remaining / total clamped to 0..1; 0 when the total is not positive.
    static float TimerFill(double remainingSeconds, double totalSeconds);
    // The bar's full length: the milestone's given time in seconds, at least 1.
    static double TotalSeconds(double minutesGiven);
};

// The board's handler of the race order (at most one, the current milestone's). It is built on
// the board root with the other order handlers: its order is made at the board's start, when
// the player joins on the board, and after each served order. The card serves it through the
// level manager (ServeKind::PoolParty), which takes it off here, pays its reward and raises
// onServed; the card tells the handler when the order's time ran out and when its serve
// animation has ended.
class PoolPartyOrderHandler : public CoreGame::OrderSystem::BaseOrderHandler, public CoreGame::IPoolPartyOrderServe {
public:
    // Once per board session, when an order can be shown.
    void Init() override;
    // Makes the current milestone's order and its card (nothing when the race has none to show
    // or the order is already open).
    void InitializeData();

    // The level manager's serve: the order with the id is marked served, paid (its "Leaf",
    // free earn), taken off, and the race advances (PoolPartyManager::OnPlayerOrderCompleted).
    // False, with nothing done, when no open order has the id.
    bool ServeOrder(const std::string& orderId, CoreGame::OrderData& served) override;
    // The card's timer ran out: the order leaves, the board's items re-sync their ready marks,
    // and the manager hears of it. Nothing for an id the handler does not hold.
    void OnOrderTimeUp(const std::string& orderId);
    // The served card's customer has left.
    void OnOrderServeAnimationComplete();

    // The open order; null when none.
    std::shared_ptr<PoolPartyOrder> CurrentOrder() const;
    bool IsInitialized() const { return isInitialized; }

    static Engine::Signal<const PoolPartyOrder&>& OnOrderStarted();
    static Engine::Signal<const PoolPartyOrder&>& OnOrderCompleted();

private:
    PoolPartyManager* Manager() const;
    void InitializeOrderViews();
    void GiveOrderReward(const PoolPartyOrder& order);

    bool isInitialized = false;
};

}  // namespace Orvyn::Feature::PoolParty
