/*
 * Turns the race record kept by the race handler into at most one open order on the merge board.
 * The order's index is the player's completed count, so each serve empties the list, lets the race
 * handler update its record, and leaves the next order to be built once the serve animation has
 * ended. A decided or expired race empties the list without a serve.
 */
#include "features/wave_rush/wave_rush_order_handler.h"

#include <vector>

#include "board/grid/servable_item_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/log.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::WaveRush {

WaveRushHandler* WaveRushOrderHandler::Handler() const { return FindOne<WaveRushHandler>(); }

void WaveRushOrderHandler::Init() {
    // The flag is tested here but set in InitializeData, so a race started through a direct call
    // there also makes a later Init do nothing. With no race to show, the flag stays false and
    // Init can be tried again.
    const WaveRushHandler* handler = Handler();
    if (!isInitialized && handler && handler->CanShowWaveRushOrderView()) InitializeData();
}

void WaveRushOrderHandler::InitializeData() {
    isInitialized = true;
    const WaveRushHandler* handler = Handler();
    if (!handler || !handler->CanShowWaveRushOrderView()) return;
    const WaveRushRaceData* copy = handler->GetCurrentRaceData();
    const WaveRushRaceSavedData* race = handler->GetCurrentRaceSavedData();
    if (!copy || !race || !race->HasJoinedTime()) return;
    // The completed count doubles as the index of the next order: with 3 orders, counts 0 to 2
    // select one, while 3 means all are served and none is made.
    if (race->playerOrderCompletedCount < 0 || race->playerOrderCompletedCount >= copy->OrderCount()) return;
    // One order at a time: a race started on the board after the board's own start must not
    // put its order on the strip twice.
    if (!_orders.empty()) return;
    // The new order holds its own copy of the race's order data.
    _orders.push_back(std::make_shared<WaveRushOrder>(
        copy->orderDataList[static_cast<std::size_t>(race->playerOrderCompletedCount)]));
    InitializeOrderViews();
}

void WaveRushOrderHandler::InitializeOrderViews() {
    auto* strip = FindOne<CoreGame::IGameOrderView>();
    for (const CoreGame::OrderSystem::OrderPtr& order : _orders) {
        if (strip) strip->GenerateOrderView(order);
        order->CheckForOrderAvailable();
    }
    if (strip) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

std::shared_ptr<WaveRushOrder> WaveRushOrderHandler::CurrentOrder() const {
    // The unchecked cast relies on InitializeData putting nothing but WaveRushOrder objects in the
    // list.
    return _orders.empty() ? nullptr : std::static_pointer_cast<WaveRushOrder>(_orders.front());
}

bool WaveRushOrderHandler::ServeOrder(const std::string& orderId, CoreGame::OrderData& served) {
    const std::shared_ptr<WaveRushOrder> order = CurrentOrder();
    if (!order || order->OrderId() != orderId) return false;
    WaveRushHandler* handler = Handler();
    // A race whose time ran out takes no more orders (the card's button is stale).
    if (!handler || !handler->CanShowWaveRushOrderView()) return false;
    // Copied out only after every refusal, so a false return leaves the caller's data untouched.
    served = order->orderData;
    order->OrderServe();
    // Without a reward store the serve still goes through and counts; just the reward is lost.
    if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
        MetaGame::EventKit::EventRewardGrant::Grant(*rewards, FindOne<Foundation::AnalyticsManager>(),
                                                    order->orderData.rewardDatas, false,
                                                    WaveRushHandler::kResourceItemType,
                                                    WaveRushHandler::kResourceItemId);
    } else {
        Engine::Log::Error("WaveRushOrderHandler: no reward store in the scene; the order's reward is not granted");
    }
    // The order must leave the list here, or the next InitializeData would find it non-empty and
    // make nothing. The local pointer keeps the served order alive until the return.
    _orders.erase(_orders.begin());
    handler->OnPlayerOrderCompleted();
    return true;
}

void WaveRushOrderHandler::OrderServeAnimationComplete() {
    if (WaveRushHandler* handler = Handler()) handler->OnPlayerOrderAnimationCompleted();
    InitializeData();
}

void WaveRushOrderHandler::OnRaceComplete() {
    if (_orders.empty()) return;
    std::vector<KestrunFramework::ComponentId> itemIds;
    // Emptying the list before any outside call means listeners already see no current order, and
    // a nested call returns at once. The local vector keeps the orders alive until the last
    // listener has run.
    std::vector<CoreGame::OrderSystem::OrderPtr> removed = std::move(_orders);
    _orders.clear();
    for (const CoreGame::OrderSystem::OrderPtr& order : removed)
        if (order) itemIds.insert(itemIds.end(), order->orderData.itemIds.begin(), order->orderData.itemIds.end());
    if (auto* servable = FindOne<CoreGame::ServableItemHandler>()) servable->CheckAndSyncItemState(itemIds);
    for (const CoreGame::OrderSystem::OrderPtr& order : removed)
        if (order) onOrderRemoved.Invoke(static_cast<const WaveRushOrder&>(*order));
}

void WaveRushOrderHandler::RaiseServeOrderTask(const CoreGame::OrderSystem::OrderPtr& order,
                                               Engine::Transform* customerAnchor) {
    auto* tasks = Foundation::TaskEngine::Instance();
    if (!tasks || !order) return;
    Foundation::OrderServeTrigger trigger;
    trigger.order = order;
    trigger.animationStartPos = Engine::Ref<Engine::Transform>(customerAnchor);
    tasks->InvokeAction(Foundation::TaskID::ServeOrder, trigger);
}

}  // namespace Orvyn::Feature::WaveRush
