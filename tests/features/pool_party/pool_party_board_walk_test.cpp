// Pool party's core in the shipped game, on the walks' clock: a returning player past the
// shipped unlock level (4) finds the window running from the first start, with the record
// saved; joining on the board puts the first milestone's order of the PoolPartyGirl on the
// board's handler, asking for items of the chains the player's generators make; its serve
// through the level manager pays the leaf, raises onServed as a pool party serve and advances
// the race to the next order; a restart keeps the race.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/levels/core_level_manager.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"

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
        // The remote row's first milestone asks for a tier no chain of the player's reaches and
        // for none at all: the nearest lower tier stands in, then an item the player has seen.
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json") << nlohmann::json{
            {"PoolPartyConfig",
             nlohmann::json::array({{{"unlockLevel", 4},
                                     {"unlockDay", 0},
                                     {"durationInHour", 24},
                                     {"npUserTier", "9_0_2&2_3"}}})}}.dump();
        InstallServices();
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
    ASSERT_EQ(order->orderData.itemIds.size(), 3u);
    EXPECT_EQ(order->orderData.itemIds[0].stringId, "5_Pizza");
    EXPECT_EQ(order->orderData.itemIds[1].stringId, "1_Pizza");
    EXPECT_EQ(order->orderData.itemIds[2].stringId, "2_Pizza");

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
    // The SDK's served-order record names it a pool party order (S7 of "order_complete").
    int tracked = 0;
    for (const std::string& record : Orvyn::TessaraSdk::Track::TsSdkTracker::Instance()->Trackings())
        if (record.starts_with("shared:") && record.find(":order_complete:") != std::string::npos &&
            record.find(":PoolParty:") != std::string::npos)
            ++tracked;
    EXPECT_EQ(tracked, 1);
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

// The race screen is made only when first looked up; a serve before then leaves the race as it
// was before the serve with the maker, which hands it to the screen as it is made, so the
// screen's advance starts from the served milestone, as a screen made with the scene would.
TEST_F(PoolPartyBoardWalkTest, ARaceScreenMadeAfterAServeStartsFromTheRaceBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    PoolPartyManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("PoolPartyMainView");
    ASSERT_NE(slot, nullptr) << "no slot for the race screen";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the race screen";
    manager->StartEvent();
    ASSERT_NE(Orders()->CurrentOrder(), nullptr);
    const auto before = *manager->RaceData();
    auto* levels = View<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    levels->Serve(Orders()->CurrentOrder()->OrderId(), Orvyn::CoreGame::ServeKind::PoolParty);
    ASSERT_EQ(manager->PlayerMilestoneIndex(), 1);
    EXPECT_FALSE(slot->IsBuilt()) << "the serve made the race screen";

    auto* screen = View<Orvyn::Feature::PoolParty::PoolPartyMainView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(slot->IsBuilt());
    const auto& copy = screen->RaceCopy();
    EXPECT_EQ(copy.currentMileStoneIndex, 0);
    ASSERT_EQ(copy.itemIds.size(), before.currentMilestoneData.orderData.itemIds.size()) << "not the served order's race";
    for (std::size_t i = 0; i < copy.itemIds.size(); ++i)
        EXPECT_EQ(copy.itemIds[i], before.currentMilestoneData.orderData.itemIds[i].stringId);
    EXPECT_EQ(copy.botDataList.size(), before.botDataList.size());
    EXPECT_EQ(copy.playerRemainingOnMilestone, before.playerRemainingOnMilestone);
}
