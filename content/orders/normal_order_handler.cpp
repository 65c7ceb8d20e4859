/*
 * Turns the current level's unserved records into live orders, has the strip show a card for each,
 * and takes an order off the list when it is served. Init works in two phases that must keep their
 * order: InitializeOrderSystem fills _orders and queues the same objects in _ordersWithoutView,
 * then SetOrderView drains that queue into cards. The level manager, strip, events, tutorials and
 * adverts are looked up at each use, and a step whose service is absent is skipped.
 */
#include "content/orders/normal_order_handler.h"

#include <limits>
#include <memory>
#include <utility>

#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::CoreGame::OrderSystem {

namespace {

// The level after which the meta game opens: its first serve starts the task tutorials.
constexpr std::int32_t kMetaTutorialLevel = 3;

}  // namespace

void NormalOrderHandler::Init() {
    ICoreLevelManager* levels = LevelManager();
    if (levels && levels->IsLevelCompleted()) levels->ShowLevelCompleteView();
    Engine::Log::Info("NormalOrderHandler Init");
    InitializeOrderSystem();
    SetOrderView();
}

void NormalOrderHandler::InitializeOrderSystem() {
    const std::vector<OrderData> pending = GetNewDatas();
    // The events get the whole batch before the first order is built, so what they prepare is in
    // place by the time cards are drawn.
    PrepareEventRewards(pending);
    for (const OrderData& data : pending) {
        _orders.push_back(std::make_shared<NormalOrder>(data));
        _ordersWithoutView.push_back(_orders.back());
    }
}

// The queue is emptied even when no strip is found; those orders stay in _orders but are not
// offered a card again.
void NormalOrderHandler::SetOrderView() {
    // Only the orders this Init made: an order still open from before has its card already.
    const std::vector<OrderPtr> orders = std::exchange(_ordersWithoutView, {});
    for (const OrderPtr& order : orders) {
        if (IGameOrderView* strip = GameOrderView()) strip->GenerateOrderView(order);
        // The card comes first because it registers its listeners in its own Init; a change of
        // readiness raised by this check would otherwise go unheard.
        order->CheckForOrderAvailable();
    }
    if (IGameOrderView* strip = GameOrderView()) {
        // Sorting waits until each order has been checked, since the strip sorts by a state that
        // starts as None.
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

std::vector<OrderData> NormalOrderHandler::GetNewDatas() const {
    return _isFixNumberOfOrder ? GetFixOrderDatas() : GetAllOrderDatas();
}

std::vector<OrderData> NormalOrderHandler::GetAllOrderDatas() const {
    return CollectPending(std::numeric_limits<std::size_t>::max());
}

std::vector<OrderData> NormalOrderHandler::GetFixOrderDatas() const {
    // Zero or a negative count makes no orders. Without the test, -1 would convert to a huge limit
    // and let every order through.
    return CollectPending(_numberOfOrder > 0 ? static_cast<std::size_t>(_numberOfOrder) : 0);
}

// Keeps the level data's order, and the limit counts only records accepted in this call. With
// limit 2, records A to D, A served and B on the board, it returns C and D, leaving three orders
// open.
std::vector<OrderData> NormalOrderHandler::CollectPending(std::size_t limit) const {
    std::vector<OrderData> pending;
    const ICoreLevelManager* levels = LevelManager();
    const LevelDataSO* level = levels ? levels->GetCurrentLevelDataSO() : nullptr;
    if (!level) return pending;
    for (const OrderData& data : level->orderDatas) {
        if (pending.size() >= limit) break;
        // An order already on the board (a second Init before it was served) is not made twice.
        if (levels->IsOrderServed(data.orderId) || IsOrderAvailable(data.orderId)) continue;
        pending.push_back(data);
    }
    return pending;
}

bool NormalOrderHandler::IsOrderAvailable(const std::string& orderId) const {
    for (const OrderPtr& order : _orders)
        if (order->OrderId() == orderId) return true;
    return false;
}

std::optional<OrderData> NormalOrderHandler::TakeServedOrder(const std::string& orderId) {
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
        if ((*it)->OrderId() != orderId) continue;
        // This copy of the pointer keeps the order alive while its listeners run, even if one of
        // them takes it off the list.
        const OrderPtr order = *it;
        // Copied before OrderServe, so the caller gets the record as it stood before any listener
        // ran.
        OrderData served = order->orderData;
        order->OrderServe();
        // The callback may have changed the list; find the order again.
        std::erase(_orders, order);
        // The loop must end here, because the erase leaves its iterator invalid.
        return served;
    }
    return std::nullopt;
}

void NormalOrderHandler::OrderServeAnimationComplete() {
    ICoreLevelManager* levels = LevelManager();
    if (levels && levels->IsLevelCompleted()) {
        Engine::Log::Info("OrderServeAnimationComplete OrderServeAnimationComplete");
        if (auto* ads = FindOne<IInterstitialAdManager>()) ads->ShowInterstitialAd(InterstitialAdPlaceType::ON_LEVEL_COMPLETE_IT);
        levels->ShowLevelCompleteView();
        levels->OnLevelCompleteAnalyticsEvent();
    }
    // Runs whether or not the level was completed. Without a level manager the number is 0, which
    // is not the tutorial level, so the advert branch is taken.
    CheckForActiveTutorial(levels ? levels->GetCurrentLevelNo() : 0);
}

void NormalOrderHandler::CheckForActiveTutorial(std::int32_t levelNo) {
    const std::vector<TutorialType> chain{TutorialType::ToDo, TutorialType::ClickOnToDoButtonInMeta, TutorialType::Area};
    auto* tutorials = FindOne<ITutorialChain>();
    if (levelNo != kMetaTutorialLevel || !tutorials || tutorials->IsAnyTutorialCompleted(chain)) {
        if (auto* ads = FindOne<IInterstitialAdManager>()) ads->ShowInterstitialAd(InterstitialAdPlaceType::ORDER_SERVE_IT);
        return;
    }
    if (auto* analytics = TessaraSdkAnalyticsHandler()) analytics->OnPopupOpenInCoreGame(true);
    tutorials->ActiveTutorialList(chain);
}

std::int32_t NormalOrderHandler::GetTotalTierFromOrderId(const std::string& orderId) const {
    for (const OrderPtr& order : _orders)
        if (order->OrderId() == orderId) return order->orderData.GetOrderDifficulty();
    return 0;
}

// Both bounds are included: 3 to 5 finds difficulties 3, 4 and 5, and a minimum above the maximum
// finds nothing.
std::vector<OrderPtr> NormalOrderHandler::GetOrdersFromDifficulty(std::int32_t minDifficulty,
                                                                  std::int32_t maxDifficulty) const {
    std::vector<OrderPtr> found;
    for (const OrderPtr& order : _orders) {
        const std::int32_t difficulty = order->orderData.GetOrderDifficulty();
        if (minDifficulty <= difficulty && difficulty <= maxDifficulty) found.push_back(order);
    }
    return found;
}

std::vector<OrderPtr> NormalOrderHandler::GetOrdersFromDifficulty(std::int32_t difficulty) const {
    return GetOrdersFromDifficulty(difficulty, difficulty);
}

ICoreLevelManager* NormalOrderHandler::LevelManager() const { return FindOne<ICoreLevelManager>(); }

IGameOrderView* NormalOrderHandler::GameOrderView() const { return FindOne<IGameOrderView>(); }

// Called on each Init, with an empty list when nothing is pending.
void NormalOrderHandler::PrepareEventRewards(const std::vector<OrderData>& pending) const {
    const ICoreLevelManager* levels = LevelManager();
    const std::int32_t level = levels ? levels->GetCurrentLevelNo() : 0;
    if (auto* msb = FindOne<IMSBEventManager>()) msb->PrepareOrderRewardsForLevel(level, pending);
    if (auto* mine = FindOne<IMineBoardEventManager>()) mine->PrepareOrderRewardsForLevel(level, pending);
}

}  // namespace Orvyn::CoreGame::OrderSystem
