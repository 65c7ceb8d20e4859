/*
 * Keeps the race's order on the board from its making to its end. The manager supplies the
 * milestone; InitializeData turns it into an order in _orders, announces it and has the strip
 * build its card. From there the order leaves in one of two ways, through ServeOrder with its
 * reward or through OnOrderTimeUp without one. Both take it out of _orders before they tell the
 * manager.
 */
#include "features/pool_party/pool_party_order_handler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/grid/servable_item_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/log.h"
#include "features/pool_party/pool_party_manager.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::PoolParty {

// ---- The order ----

double PoolPartyOrder::RemainingSeconds(Engine::DateTime now) const {
    if (endTime == Engine::DateTime::MinValue()) return 0.0;
    return std::max(0.0, (endTime - now).TotalSeconds());
}

// ---- The clock of the card and the tubes ----

std::string PoolPartyOrderClock::TimerText(double remainingSeconds) {
    // Rounding up comes before the format is chosen, so 3599.2 s becomes 3600 and shows
    // "01:00:00", and "00:00" appears only when no time is left.
    const auto seconds = static_cast<long long>(std::max(0.0, std::ceil(remainingSeconds)));
    char text[32];
    if (seconds > 3599)
        std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof(text), "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

float PoolPartyOrderClock::TimerFill(double remainingSeconds, double totalSeconds) {
    if (totalSeconds <= 0.0) return 0.0f;
    return static_cast<float>(std::clamp(remainingSeconds / totalSeconds, 0.0, 1.0));
}

// The floor of 1 gives TimerFill a positive total to divide by: 2.5 minutes make 150 s, 0 minutes
// make 1 s.
double PoolPartyOrderClock::TotalSeconds(double minutesGiven) { return std::max(1.0, minutesGiven * 60.0); }

// ---- The handler ----

Engine::Signal<const PoolPartyOrder&>& PoolPartyOrderHandler::OnOrderStarted() {
    // The signal is a function-local static, so all handlers share it and a listener can connect
    // before a handler exists.
    static Engine::Signal<const PoolPartyOrder&> signal;
    return signal;
}

Engine::Signal<const PoolPartyOrder&>& PoolPartyOrderHandler::OnOrderCompleted() {
    static Engine::Signal<const PoolPartyOrder&> signal;
    return signal;
}

PoolPartyManager* PoolPartyOrderHandler::Manager() const { return FindOne<PoolPartyManager>(); }

void PoolPartyOrderHandler::Init() {
    const PoolPartyManager* manager = Manager();
    if (!isInitialized && manager && manager->CanShowOrder()) InitializeData();
}

void PoolPartyOrderHandler::InitializeData() {
    // Set before the checks, so a call that ends without an order still turns later Init calls
    // into no-ops; after that an order comes only from calling InitializeData directly.
    isInitialized = true;
    const PoolPartyManager* manager = Manager();
    if (!manager || !manager->CanShowOrder()) return;
    const MilestoneData* milestone = manager->GetCurrentMilestoneData();
    if (!milestone) return;
    // One order at a time: a second call (a join on the board after the board's own start)
    // must not put the same milestone on the strip twice.
    for (const CoreGame::OrderSystem::OrderPtr& open : _orders)
        if (open && open->OrderId() == milestone->orderData.orderId) return;
    auto order = std::make_shared<PoolPartyOrder>(milestone->orderData, milestone->endTime);
    _orders.push_back(order);
    OnOrderStarted().Invoke(*order);
    InitializeOrderViews();
}

void PoolPartyOrderHandler::InitializeOrderViews() {
    auto* strip = FindOne<CoreGame::IGameOrderView>();
    for (const CoreGame::OrderSystem::OrderPtr& order : _orders) {
        if (strip) strip->GenerateOrderView(order);
        // Runs after the order's card is generated, and also when there is no strip.
        order->CheckForOrderAvailable();
    }
    if (strip) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

std::shared_ptr<PoolPartyOrder> PoolPartyOrderHandler::CurrentOrder() const {
    // The cast is unchecked; it holds because InitializeData adds nothing but PoolPartyOrder
    // objects.
    return _orders.empty() ? nullptr : std::static_pointer_cast<PoolPartyOrder>(_orders.front());
}

bool PoolPartyOrderHandler::ServeOrder(const std::string& orderId, CoreGame::OrderData& served) {
    const auto found = std::find_if(
        _orders.begin(), _orders.end(),
        [&orderId](const CoreGame::OrderSystem::OrderPtr& order) { return order && order->OrderId() == orderId; });
    if (found == _orders.end()) return false;
    const auto order = std::static_pointer_cast<PoolPartyOrder>(*found);
    // Copied before OrderServe, so the caller gets the data as it stood while the order was open.
    served = order->orderData;
    order->OrderServe();
    GiveOrderReward(*order);
    OnOrderCompleted().Invoke(*order);
    // The order must be gone before the manager is told: InitializeData refuses an id that is
    // still in _orders, and CurrentOrder would go on returning the served order.
    _orders.erase(found);
    if (PoolPartyManager* manager = Manager()) manager->OnPlayerOrderCompleted();
    return true;
}

void PoolPartyOrderHandler::GiveOrderReward(const PoolPartyOrder& order) {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) {
        Engine::Log::Error("PoolPartyOrderHandler: no reward store in the scene; the order's reward is not granted");
        return;
    }
    for (const Foundation::RewardData& reward : order.orderData.rewardDatas)
        rewards->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
}

void PoolPartyOrderHandler::OnOrderTimeUp(const std::string& orderId) {
    const auto found = std::find_if(
        _orders.begin(), _orders.end(),
        [&orderId](const CoreGame::OrderSystem::OrderPtr& order) { return order && order->OrderId() == orderId; });
    if (found == _orders.end()) return;
    // A copy, because the erase may destroy the order while the item sync below still needs its
    // ids.
    const std::vector<KestrunFramework::ComponentId> itemIds = (*found)->orderData.itemIds;
    _orders.erase(found);
    if (auto* servable = FindOne<CoreGame::ServableItemHandler>()) servable->CheckAndSyncItemState(itemIds);
    if (PoolPartyManager* manager = Manager()) manager->OnOrderTimeUp();
}

void PoolPartyOrderHandler::OnOrderServeAnimationComplete() {
    if (PoolPartyManager* manager = Manager()) manager->OnPlayerOrderServeAnimationComplete();
}

}  // namespace Orvyn::Feature::PoolParty
