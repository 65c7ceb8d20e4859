// The level's orders on the shipped board: made when the board opens, covered and uncovered
// as the board's items appear and leave, and served through the level manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/items/capabilities/i_servable_item.h"
#include "support/shipped_game/board_walk.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/orders/game_order_handler.h"
#include "content/orders/normal_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "persistence/gameplay/core_game_play_data_manager.h"

using namespace BoardWalk;
using Orvyn::CoreGame::OrderSystem::NormalOrderHandler;
using Orvyn::CoreGame::OrderSystem::OrderState;

namespace {

// The level manager's part the orders need, on the saved progress and the shipped levels.
class SavedProgressLevels : public Orvyn::KestrunFramework::CustomBehaviour,
                            public Orvyn::CoreGame::ICoreLevelManager {
public:
    Orvyn::CoreGame::LevelDataSO level;
    std::vector<std::string> served;

    void Read() {
        auto* saved = FindOne<Orvyn::Persistence::CoreGamePlayDataManager>();
        auto* content = FindOne<Orvyn::CoreGame::GameContentHandler>();
        ASSERT_TRUE(saved && saved->GetLevelData() && content);
        level.levelNo = saved->GetLevelData()->levelNo;
        served = saved->GetLevelData()->servedOrderIdList;
        Orvyn::CoreGame::LevelDataRuntimeValidationResult result;
        std::string error;
        ASSERT_TRUE(level.TrySetFromCompactLevelString(content->GetLevelString(level.levelNo), nullptr, result, error))
            << error;
    }
    void Init() override {}
    void RegisterOnLevelChangeAction(const Engine::Object*, Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    bool IsLevelCompleted() override {
        return std::all_of(level.orderDatas.begin(), level.orderDatas.end(),
                           [&](const auto& order) { return IsOrderServed(order.orderId); });
    }
    bool IsOrderServed(const std::string& orderId) const override {
        return std::find(served.begin(), served.end(), orderId) != served.end();
    }
    // As the level manager's serve: the order leaves the strip's handler, is recorded, and its
    // card hears onServed.
    void Serve(const std::string& orderId, Orvyn::CoreGame::ServeKind) override {
        auto* orders = FindOne<Orvyn::CoreGame::OrderSystem::NormalOrderHandler>();
        const auto taken = orders ? orders->TakeServedOrder(orderId) : std::nullopt;
        served.push_back(orderId);
        Orvyn::CoreGame::ServeEvent event;
        event.orderId = orderId;
        event.order = taken ? &*taken : nullptr;
        RaiseServed(event);
    }
    std::int32_t GetCurrentLevelNo() const override { return level.levelNo; }
    const Orvyn::CoreGame::LevelDataSO* GetCurrentLevelDataSO() const override { return &level; }
    void ShowLevelCompleteView() override { ++completeViews; }
    void OnLevelCompleteAnalyticsEvent() override {}
    int completeViews = 0;
    std::vector<Orvyn::Foundation::RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void ClaimLevel(std::int32_t) override {}
};

class OrderWalkTest : public BoardWalkTest {
protected:
    SavedProgressLevels* levels = nullptr;

    // The level manager is not part of the shipped scene yet: it joins the scene's library
    // before the board opens, where the game's own would stand.
    void InstallLevels() {
        // The shipped manager steps aside, so that the orders ask this one.
        if (auto* shipped = game->FindOne<Orvyn::CoreGame::CoreLevelManager>()) game->DeCacheReference(shipped, false);
        levels = Engine::GameObject::Create("CoreLevelManager")->AddComponent<SavedProgressLevels>();
        game->CacheReference(levels, false);
        levels->Read();
    }
    NormalOrderHandler* Normal() const { return game->FindOne<NormalOrderHandler>(); }
    const Orvyn::CoreGame::OrderSystem::BaseOrder* Order(const std::string& orderId) const {
        for (const auto& order : Normal()->Orders())
            if (order->OrderId() == orderId) return order.get();
        return nullptr;
    }
    std::vector<Orvyn::CoreGame::Cell*> CellsHolding(const std::string& itemId) const {
        std::vector<Orvyn::CoreGame::Cell*> found;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                // Only what an order can take: a boxed or wrapped item keeps the id it will open into.
                if (cell->BaseItem() && cell->BaseItem()->ItemId() == itemId &&
                    dynamic_cast<Orvyn::CoreGame::OrderSystem::IServableItem*>(cell->BaseItem()))
                    found.push_back(cell.get());
        return found;
    }
    Orvyn::CoreGame::Cell* AnEmptyCell() const {
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->IsEmpty()) return cell.get();
        return nullptr;
    }
    Orvyn::CoreGame::ServableItemHandler::ItemOrderState Wanted(const std::string& itemId) const {
        auto* registry = game->FindOne<Orvyn::CoreGame::ServableItemHandler>();
        auto it = registry->_servableItems.find(itemId);
        return it == registry->_servableItems.end() ? Orvyn::CoreGame::ServableItemHandler::ItemOrderState::None
                                                    : it->second.orderState;
    }
};

TEST_F(OrderWalkTest, TheStartingItemsCoverTheFirstLevelsOrdersUntilTheyMergeAway) {
    SaveLevel(1);
    BootToTheMap();
    InstallLevels();
    OpenTheBoard();
    ASSERT_NE(Normal(), nullptr) << "the board root has no level order handler";
    auto* facade = game->FindOne<Orvyn::CoreGame::IGameOrderHandler>();
    ASSERT_NE(dynamic_cast<Orvyn::CoreGame::OrderSystem::GameOrderHandler*>(facade), nullptr);

    // Level 1 of the shipped text: 1_Honey for customer 2, 1_Pizza for customer 7; the
    // starting board holds two of each.
    const auto* honey = Order("L1_O1");
    const auto* pizza = Order("L1_O2");
    ASSERT_TRUE(honey && pizza);
    EXPECT_EQ(honey->orderItems[0].itemId, "1_Honey");
    EXPECT_EQ(pizza->orderItems[0].itemId, "1_Pizza");
    EXPECT_TRUE(pizza->IsReadyToServe());
    EXPECT_TRUE(honey->IsReadyToServe());
    EXPECT_EQ(Wanted("1_Honey"), Orvyn::CoreGame::ServableItemHandler::ItemOrderState::InOrder);
    EXPECT_EQ(facade->GetFirstNotReadyItem(), "");

    // Merged into a 2_Honey, the honeys no longer cover their order; the pizza's stays.
    const std::vector<Orvyn::CoreGame::Cell*> honeys = CellsHolding("1_Honey");
    ASSERT_EQ(honeys.size(), 2u);
    auto* rules = game->FindOne<Orvyn::CoreGame::RuleManager>();
    rules->CheckOnDropRule(honeys[1], dynamic_cast<Orvyn::CoreGame::IDraggable*>(honeys[0]->BaseItem()));
    ASSERT_TRUE(CellsHolding("1_Honey").empty());
    EXPECT_FALSE(honey->IsReadyToServe());
    EXPECT_EQ(honey->OrderState(), OrderState::Incomplete);
    EXPECT_TRUE(pizza->IsReadyToServe());
    EXPECT_NE(Wanted("2_Honey"), Orvyn::CoreGame::ServableItemHandler::ItemOrderState::InOrder);
    EXPECT_EQ(facade->GetNotReadyOrderItemsList(), std::vector<std::string>{"1_Honey"});

    // A new honey dropped on the board covers it again.
    Orvyn::CoreGame::Cell* empty = AnEmptyCell();
    ASSERT_NE(empty, nullptr);
    Board()->GenerateItemAtCellWithoutAnimation("1_Honey", empty);
    Seconds(1);
    EXPECT_TRUE(honey->IsReadyToServe());
    EXPECT_EQ(Wanted("1_Honey"), Orvyn::CoreGame::ServableItemHandler::ItemOrderState::InOrder);

    // Served, an order leaves the handler and the level manager records it; the level stays open.
    levels->Serve("L1_O2", Orvyn::CoreGame::ServeKind::Normal);
    EXPECT_EQ(Order("L1_O2"), nullptr);
    EXPECT_EQ(levels->served, std::vector<std::string>{"L1_O2"});
    Normal()->OrderServeAnimationComplete();
    EXPECT_EQ(levels->completeViews, 0);
}

TEST_F(OrderWalkTest, OrdersServedBeforeTheRestartAreNotMadeAgain) {
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":1,"servedOrderIdList":["L1_O2"]},"boardData":null,"storageData":null,)"
                  R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    BootToTheMap();
    InstallLevels();
    OpenTheBoard();
    ASSERT_NE(Normal(), nullptr);
    ASSERT_EQ(Normal()->Orders().size(), 1u);
    EXPECT_EQ(Normal()->Orders()[0]->OrderId(), "L1_O1");
    EXPECT_NE(Wanted("1_Pizza"), Orvyn::CoreGame::ServableItemHandler::ItemOrderState::InOrder)
        << "no open order asks for the starting pizzas";
    EXPECT_EQ(Wanted("1_Honey"), Orvyn::CoreGame::ServableItemHandler::ItemOrderState::InOrder);
}

}  // namespace
