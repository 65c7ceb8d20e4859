/*
 * Carries welcome-back orders from item choice to payment, while derived handlers supply the saved
 * record, the ids and the number of orders wanted. CheckForNewOrders picks items, adds the new
 * records to the saved list, builds live orders and cards from them, and saves. A serve pays the
 * order, drops it from the live list and the record, saves, and starts a delayed CheckForNewOrders
 * that fills the gap. The live list and the saved list describe the same orders, so a change to
 * one needs its match in the other.
 */
#include "content/orders/welcome_back/welcome_back_order_handler.h"

#include <algorithm>
#include <memory>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/servable_item_handler.h"
#include "board/guidance/discovery_handler.h"
#include "content/orders/welcome_back/welcome_back_item_choice.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::OrderSystem {

namespace {

constexpr const char* kSourceItemType = "Core";
constexpr const char* kSourceItemId = "Order";

// Customers 11 to 13 belong to the side boards' stories; the welcome-back orders never use them.
bool IsWelcomeBackCustomer(std::int32_t type) { return type != 0 && (type < 11 || type > 13); }
// The highest customer type; every type from 1 up has a figure in the customer asset.
constexpr std::int32_t kLastCustomerType = 15;

bool Contains(const std::vector<KestrunFramework::ComponentId>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return entry.stringId == id; });
}

}  // namespace

// The handler pays the order and drops its own pointer to it during the first call. The caller
// therefore has to hold a pointer of its own, or the order could be gone before the base call.
void WelcomeBackOrder::OrderServe() {
    if (_handler) _handler->OnOrderServe(OrderId());
    BaseOrder::OrderServe();
}

ServeKind WelcomeBackOrder::Kind() const { return _handler ? _handler->Kind() : ServeKind::WelcomeBackDay; }

void WelcomeBackOrderHandler::CheckForNewOrders() {
    if (!CanCheckForNewOrders()) return;
    const std::vector<OrderPlayerData> made = TryGenerateOrders(GetActiveOrderCountAtATime());
    if (made.empty()) return;
    std::vector<OrderPlayerData>* active = ActiveOrders();
    if (!active) return;
    // GenerateOrders builds live orders but does not record them, so the records are added here.
    // The save comes last and also keeps the id counter that making them moved on.
    active->insert(active->end(), made.begin(), made.end());
    GenerateOrders(made);
    SaveData();
}

void WelcomeBackOrderHandler::GenerateOrders(const std::vector<OrderPlayerData>& orders) {
    // A restored batch passes in the saved list itself, so nothing called from this loop may add
    // to or remove from that list.
    for (const OrderPlayerData& record : orders) {
        OrderPtr order = MakeOrder(OrderData(record));
        _orders.push_back(order);
        GenerateOrderView(order);
    }
}

void WelcomeBackOrderHandler::GenerateOrderView(const OrderPtr& order) {
    auto* strip = FindOne<IGameOrderView>();
    if (strip) strip->GenerateOrderView(order);
    // Runs without a strip too, so an order is checked even when it has no card.
    order->CheckForOrderAvailable();
    if (strip) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

void WelcomeBackOrderHandler::OnOrderServe(const std::string& orderId) {
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
        if ((*it)->OrderId() != orderId) continue;
        // A copy of the pointer, not a reference: std::erase compares against it while shifting
        // the elements, and the order has to outlive its place in the list. The erase also
        // invalidates the iterator, hence the break.
        const OrderPtr order = *it;
        PayServe(*order);
        std::erase(_orders, order);
        break;
    }
    // The record changes here, and for a day batch may be reset altogether, so the save has to
    // follow.
    OnOrderServedInSave(orderId);
    SaveData();
    const float low = orderDataSO ? orderDataSO->MinDelayBetweenOrders : 1.0f;
    const float high = orderDataSO ? orderDataSO->MaxDelayBetweenOrders : 2.0f;
    // The larger of the two bounds keeps the range valid when the tuning has them swapped: 3 and 2
    // give a delay of 3.
    StartCoroutine(DelayAndCheckForNewOrders(Random().Range(low, std::max(low, high))));
}

Engine::Routine WelcomeBackOrderHandler::DelayAndCheckForNewOrders(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The batch may have ended during the wait, so the check asks again whether orders may be made
    // and how many.
    CheckForNewOrders();
}

void WelcomeBackOrderHandler::PayServe(const BaseOrder& order) const {
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    if (!store) {
        Engine::Log::Error("WelcomeBackOrderHandler: no reward store; order " + order.OrderId() + " pays nothing");
        return;
    }
    for (const Foundation::RewardData& reward : order.orderData.rewardDatas) {
        store->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
        // Payment does not depend on analytics: the reward is already added, and other kinds of
        // reward are paid without an event.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, kSourceItemType, kSourceItemId);
    }
}

// ---- Item choice ----

std::vector<OrderPlayerData> WelcomeBackOrderHandler::TryGenerateOrders(std::int32_t count) {
    // The two order builders below use orderDataSO without a check and rely on this one.
    if (count <= 0 || !orderDataSO) return {};
    const auto* servable = FindOne<ServableItemHandler>();
    std::vector<std::string> candidates =
        FilterEligibleItemsForNewOrders(servable ? servable->GetAllServableItems() : std::vector<std::string>{});
    if (!candidates.empty()) {
        // Board items come first. The call empties candidates as it picks, and a result without
        // orders falls through to the easy chains.
        std::vector<OrderPlayerData> made = GetOrderWithServableItem(count, candidates);
        if (!made.empty()) return made;
    }
    const std::vector<std::string> easy =
        FilterEligibleItemsForNewOrders(GetAllEligibleItemsForOrder(orderDataSO->itemLevelsForSourceAnalysis));
    // The builder draws an index into this list, so the list must not be empty.
    if (!easy.empty()) return GetOrderWithSourceItem(count, easy);
    return {};
}

std::vector<std::string> WelcomeBackOrderHandler::FilterEligibleItemsForNewOrders(
    const std::vector<std::string>& items) const {
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (!catalogue || !orderDataSO) return {};
    // Read once for the whole pass, so items picked for orders later in the same generation are
    // not excluded by it.
    const std::vector<std::string> requested = GetOrderItemsList();
    std::vector<std::string> kept;
    for (const std::string& id : items) {
        const std::string category = catalogue->GetCategoryByItemId(id);
        // This filter also runs on the easy-chain items, so a category listed in
        // easyChainItemCategories has to be in instantChainItemCategories too, or its items are
        // dropped here.
        if (!Contains(orderDataSO->instantChainItemCategories, category)) continue;
        if (std::find(requested.begin(), requested.end(), id) != requested.end()) continue;
        if (catalogue->IsSourceChainCatagory(category)) continue;
        kept.push_back(id);
    }
    return kept;
}

std::vector<std::string> WelcomeBackOrderHandler::GetAllEligibleItemsForOrder(
    const std::vector<std::int32_t>& levels) const {
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    const auto* discovery = FindOne<DiscoveryHandler>();
    std::vector<std::string> items;
    if (!catalogue || !orderDataSO) return items;
    for (const auto& category : orderDataSO->easyChainItemCategories) {
        // Without a discovery handler no category counts as discovered, and the result is empty.
        if (!discovery || !discovery->IsCategoryDiscovered(category.stringId)) continue;
        const Engine::Ref<CategoryDataSO> chain = catalogue->GetCategoryDataSO(category.stringId);
        if (!chain) continue;
        for (const auto& item : chain->ItemDatas())
            if (item && std::find(levels.begin(), levels.end(), item->level) != levels.end())
                items.push_back(item->itemId.stringId);
    }
    return items;
}

std::vector<OrderPlayerData> WelcomeBackOrderHandler::GetOrderWithServableItem(std::int32_t count,
                                                                               std::vector<std::string>& candidates) {
    std::vector<OrderPlayerData> made;
    for (std::int32_t n = 0; n < count; ++n) {
        // Moves the cycle on even when the order is then skipped for lack of items.
        const OrderServeType type = GetOrderServeType();
        const std::int32_t itemCount = type == OrderServeType::InstantServe
                                           ? orderDataSO->GetRandomItemCountForInstantServeOrder(Random())
                                           : orderDataSO->GetRandomItemCountForEasyServeOrder(Random());
        const std::vector<std::string> easy =
            type == OrderServeType::InstantServe
                ? std::vector<std::string>{}
                : FilterEligibleItemsForNewOrders(GetAllEligibleItemsForOrder(orderDataSO->itemLevelsForEasyServeOrders));
        std::vector<std::string> items = WelcomeBackItemChoice::PickOrderItems(type, itemCount, candidates, easy, Random());
        // Skipped before CreateOrderData, so it uses up no id. With 2 candidates and three instant
        // orders of 2 items, the first takes both and the other two are skipped, giving one order.
        if (items.empty()) continue;
        made.push_back(CreateOrderData(std::move(items)));
        made.back().customerType = GetRandomCharacter();
    }
    return made;
}

std::vector<OrderPlayerData> WelcomeBackOrderHandler::GetOrderWithSourceItem(std::int32_t count,
                                                                             const std::vector<std::string>& items) {
    std::vector<OrderPlayerData> made;
    for (std::int32_t n = 0; n < count; ++n) {
        std::vector<std::string> picked;
        // Drawn with repetition and without shrinking the list, so one order can ask for the same
        // item twice and several orders can share items.
        for (std::int32_t i = 0; i < orderDataSO->orderItemCountForSource; ++i)
            picked.push_back(items[static_cast<std::size_t>(Random().Range(0, static_cast<int>(items.size())))]);
        made.push_back(CreateOrderData(std::move(picked)));
        made.back().customerType = GetRandomCharacter();
    }
    return made;
}

OrderPlayerData WelcomeBackOrderHandler::CreateOrderData(std::vector<std::string> items) {
    OrderPlayerData record;
    // Takes the next id from the derived handler, so call this just for orders that will be kept.
    record.orderId = GetOrderId();
    record.itemIds = std::move(items);
    for (const Foundation::RewardData& reward : WelcomeBackOrderDataSO::GetOrderServeRewards())
        record.rewardDatas.emplace_back(reward);
    return record;
}

std::int32_t WelcomeBackOrderHandler::GetRandomCharacter() {
    std::vector<std::int32_t> customers;
    for (std::int32_t type = 1; type <= kLastCustomerType; ++type)
        if (IsWelcomeBackCustomer(type)) customers.push_back(type);
    // The list holds 1 to 10, then 14 and 15, twelve in all, so index 10 gives customer 14.
    return customers[static_cast<std::size_t>(Random().Range(0, static_cast<int>(customers.size())))];
}

// ---- Serve types ----

void WelcomeBackOrderHandler::SetupBatchServeTypes(std::int32_t savedEmptySpaces) {
    // Cleared first, so that without tuning or ranges no cycle of an earlier batch lives on and
    // GetOrderServeType falls back to instant serve. The position in the cycle is left to the
    // caller to reset.
    currentBatchServeTypes.reset();
    if (!orderDataSO) return;
    // A saved count of -1 stands for no stored count and has the board counted now.
    const std::int32_t count = savedEmptySpaces == -1 ? LiveEmptySpaceCount() : savedEmptySpaces;
    if (const std::vector<OrderServeType>* types = orderDataSO->GetServeTypes(count)) currentBatchServeTypes = *types;
}

OrderServeType WelcomeBackOrderHandler::GetOrderServeType() {
    if (!currentBatchServeTypes || currentBatchServeTypes->empty()) return OrderServeType::InstantServe;
    const auto size = static_cast<std::int32_t>(currentBatchServeTypes->size());
    // The index keeps growing and the remainder wraps it: with three types, index 4 gives 4 % 3 =
    // 1, the second type.
    return (*currentBatchServeTypes)[static_cast<std::size_t>(currentBatchServeTypeIndex++ % size)];
}

std::int32_t WelcomeBackOrderHandler::LiveEmptySpaceCount() const {
    const auto* board = FindOne<BoardManager>();
    // No board reads as 0 empty cells, the same as a full one, and picks the serve types of that
    // range.
    return board ? board->GetEmptySpaceCount() : 0;
}

// ---- Neighbours ----

bool WelcomeBackOrderHandler::IsUnlocked(bool enabled, std::int32_t unlockLevel, std::int32_t unlockAtDay) const {
    if (!enabled) return false;
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    const auto* time = Time();
    // A missing level source or time handler counts as locked. Both limits are inclusive: an
    // unlock level of 5 opens at level 5, provided the day is reached as well.
    return level && time && level->CurrentCoreGameLevel() >= unlockLevel && time->CalendarDayCount >= unlockAtDay;
}

Persistence::CoreGamePlayDataManager* WelcomeBackOrderHandler::GamePlayData() const {
    return FindOne<Persistence::CoreGamePlayDataManager>();
}

Foundation::TimeHandler* WelcomeBackOrderHandler::Time() const { return FindOne<Foundation::TimeHandler>(); }

Engine::DateTime WelcomeBackOrderHandler::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

}  // namespace Orvyn::CoreGame::OrderSystem
