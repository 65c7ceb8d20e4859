// Pool party's core in the shipped game, on the walks' clock: a returning player past the
// shipped unlock level (4) finds the window running from the first start, with the record
// saved; joining on the board puts the first milestone's order of the PoolPartyGirl on the
// board's handler, asking for items of the chains the player's generators make; its serve
// through the level manager pays the leaf, raises onServed as a pool party serve and advances
// the race to the next order; a restart keeps the race.

#include <gtest/gtest.h>

#include <string>

#include "board/grid/board_item_data_handler.h"
#include "content/levels/core_level_manager.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::Feature::PoolParty::PoolPartyManager;
using Orvyn::Feature::PoolParty::PoolPartyOrderHandler;

namespace {

constexpr int kLevel = 5;

// The food truck and two small pizzas on the first row.
nlohmann::json FoodTruckAndPizzas() {
    nlohmann::json cells = nlohmann::json::object();
    cells["0"] = {{"itemType", static_cast<int>(Orvyn::Persistence::ItemType::Source)},
                  {"data", BootScene::SavedFoodTruck()}};
    for (const int cell : {2, 3})
        cells[std::to_string(cell)] = {{"itemType", static_cast<int>(Orvyn::Persistence::ItemType::Simple)},
                                       {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}};
    return cells;
}

class PoolPartyBoardWalkTest : public BoardWalkTest {
protected:
    PoolPartyManager* Manager() const { return View<PoolPartyManager>(); }
    PoolPartyOrderHandler* Orders() const { return View<PoolPartyOrderHandler>(); }

    void ToTheBoard() {
        ReturningPlayer::SaveLevelAndBoard(kLevel, FoodTruckAndPizzas());
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NE(Board(), nullptr);
    }
};

}  // namespace

TEST_F(PoolPartyBoardWalkTest, AJoinedRaceHasItsOrderOnTheBoardAndItsServeAdvancesTheRace) {
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    PoolPartyManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsEventRunningRightNow()) << "the shipped row opens the window at the first start";
    EXPECT_TRUE(manager->IsMapButtonShown());
    ASSERT_TRUE(BootScene::ReadGameData("PoolPartyDataManager"));

    manager->StartEvent();
    ASSERT_TRUE(manager->IsRaceStarted());
    ASSERT_NE(Orders(), nullptr);
    const auto order = Orders()->CurrentOrder();
    ASSERT_NE(order, nullptr) << "joining on the board made no order";
    EXPECT_EQ(order->OrderId(), "POOL_PARTY_ORDER_0");
    ASSERT_FALSE(order->orderData.itemIds.empty());
    const auto* catalogue = View<Orvyn::CoreGame::BoardItemDataHandler>();
    for (const auto& id : order->orderData.itemIds) {
        ASSERT_FALSE(id.stringId.empty()) << "an order item nothing can serve";
        EXPECT_EQ(catalogue->GetCategoryByItemId(id.stringId), "Pizza") << id.stringId;
    }

    auto* levels = View<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    int served = 0;
    levels->onServed.Add(levels, [&served](const Orvyn::CoreGame::ServeEvent& event) {
        if (event.kind == Orvyn::CoreGame::ServeKind::PoolParty && event.orderId == "POOL_PARTY_ORDER_0") ++served;
    });
    const long leaves = Purse("Leaf");
    levels->Serve(order->OrderId(), Orvyn::CoreGame::ServeKind::PoolParty);
    levels->Serve(order->OrderId(), Orvyn::CoreGame::ServeKind::PoolParty);
    EXPECT_EQ(served, 1) << "a second serve pays nothing";
    EXPECT_EQ(Purse("Leaf"), leaves + 1);
    EXPECT_EQ(manager->PlayerMilestoneIndex(), 1);
    Orders()->OnOrderServeAnimationComplete();
    ASSERT_NE(Orders()->CurrentOrder(), nullptr);
    EXPECT_EQ(Orders()->CurrentOrder()->OrderId(), "POOL_PARTY_ORDER_1");

    const auto field = manager->RaceData()->playerRemainingOnMilestone;
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->IsRaceStarted());
    EXPECT_EQ(Manager()->PlayerMilestoneIndex(), 1);
    EXPECT_EQ(Manager()->RaceData()->playerRemainingOnMilestone, field);
}
