// Wave rush's core in the shipped game, on the walks' clock: a returning player at the unlock
// level finds the window running (a remote row whose window spans the walks' clock), the state
// saved; a race started on the board puts the race's first order on the board's handler; its
// serve through the level manager pays the leaf, counts for the player, raises onServed as a
// wave rush serve, which the SDK's served-order record names a wave rush order; a second serve
// pays nothing; after the customer leaves the next order is made; a restart keeps the race.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/levels/core_level_manager.h"
#include "features/wave_rush/views/wave_rush_event_button.h"
#include "features/wave_rush/views/wave_rush_intro_view.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "features/wave_rush/wave_rush_order_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::Feature::WaveRush::WaveRushEventButton;
using Orvyn::Feature::WaveRush::WaveRushHandler;
using Orvyn::Feature::WaveRush::WaveRushIntroView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::Feature::WaveRush::WaveRushOrderHandler;

namespace {

constexpr int kLevel = 5;

nlohmann::json FoodTruckAndPizzas() {
    nlohmann::json cells = nlohmann::json::object();
    cells["0"] = {{"itemType", static_cast<int>(Orvyn::Persistence::ItemType::Source)},
                  {"data", BootScene::SavedFoodTruck()}};
    for (const int cell : {2, 3})
        cells[std::to_string(cell)] = {{"itemType", static_cast<int>(Orvyn::Persistence::ItemType::Simple)},
                                       {"data", nlohmann::json{{"itemId", "1_Pizza"}}.dump()}};
    return cells;
}

class WaveRushBoardWalkTest : public BoardWalkTest {
protected:
    // The event these walks meet, which the other walks play without.
    WaveRushBoardWalkTest() { waveRushOff = false; }
    WaveRushHandler* Handler() const { return View<WaveRushHandler>(); }
    WaveRushOrderHandler* Orders() const { return View<WaveRushOrderHandler>(); }

    // The running window invites on the map: tutorial 43's hand on the event button, whose tap
    // opens the intro, closed here (the race is started on the board instead).
    void PutTheInvitationAway() {
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        if (StepUntil([&] { return tutorials && tutorials->IsTutorialRunning(TutorialType::WaveRush) && Drawn("HandImage"); },
                      3.0)) {
            Seconds(0.5);
            TapOn(View<WaveRushEventButton>(), kDt);
        }
        if (!StepUntil([&] { return Shown<WaveRushIntroView>(); }, 3.0)) return;
        Seconds(0.5);
        Click(ButtonUnder(View<WaveRushIntroView>(), "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<WaveRushIntroView>(); }, 3.0));
        Seconds(0.5);
    }

    void ToTheBoard() {
        std::ofstream(Engine::DataPath::Persistent() / "remote_config.json") << nlohmann::json{
            {"WaveRushConfig", nlohmann::json::array({{{"ABTestType", "CONTROL"},
                                                       {"isEnable", true},
                                                       {"unlockLevel", kLevel},
                                                       {"unlockAtDay", 0},
                                                       {"referenceDate", "2020-01-01 00:00:00"},
                                                       {"eventDuration", 200000},
                                                       {"eventGap", 1},
                                                       {"raceDuration", 1},
                                                       {"minimumRemainingTimeToJoinEvent", 1},
                                                       {"announcementHour", 1},
                                                       {"maxRacePerEvent", 3}}})}}.dump();
        InstallServices();
        ReturningPlayer::SaveLevelAndBoard(kLevel, FoodTruckAndPizzas());
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NO_FATAL_FAILURE(PutTheInvitationAway());
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NE(Board(), nullptr);
    }
};

}  // namespace

TEST_F(WaveRushBoardWalkTest, ARaceStartedOnTheBoardHasItsOrderThereAndItsServeCountsForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(ToTheBoard());
    WaveRushHandler* handler = Handler();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    ASSERT_TRUE(BootScene::ReadGameData("WaveRushDataManager"));

    handler->StartRace(true);
    ASSERT_NE(Orders(), nullptr);
    const auto order = Orders()->CurrentOrder();
    ASSERT_NE(order, nullptr) << "a race started on the board made no order";
    EXPECT_EQ(order->orderData.itemIds.front().stringId, "1_Pizza");
    EXPECT_EQ(handler->GetRemainingOrderCount(), 1);

    auto* levels = View<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    int served = 0;
    levels->onServed.Add(levels, [&served](const Orvyn::CoreGame::ServeEvent& event) {
        if (event.kind == Orvyn::CoreGame::ServeKind::WaveRush) ++served;
    });
    const long leaves = Purse("Leaf");
    levels->Serve(order->OrderId(), Orvyn::CoreGame::ServeKind::WaveRush);
    levels->Serve(order->OrderId(), Orvyn::CoreGame::ServeKind::WaveRush);
    EXPECT_EQ(served, 1) << "a second serve pays nothing";
    int tracked = 0;
    for (const std::string& record : Orvyn::TessaraSdk::Track::TsSdkTracker::Instance()->Trackings())
        if (record.starts_with("shared:") && record.find(":order_complete:") != std::string::npos &&
            record.find(":WaveRush:") != std::string::npos)
            ++tracked;
    EXPECT_EQ(tracked, 1);
    EXPECT_EQ(Purse("Leaf"), leaves + 1);
    EXPECT_EQ(handler->GetCurrentRaceSavedData()->playerOrderCompletedCount, 1);
    Orders()->OrderServeAnimationComplete();
    ASSERT_NE(Orders()->CurrentOrder(), nullptr);
    EXPECT_EQ(Orders()->CurrentOrder()->orderData.itemIds.front().stringId, "2_Pizza");

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_NE(Handler(), nullptr);
    ASSERT_NE(Handler()->GetCurrentRaceSavedData(), nullptr);
    EXPECT_EQ(Handler()->GetCurrentRaceSavedData()->playerOrderCompletedCount, 1);
    EXPECT_TRUE(Handler()->IsRaceTimerRunning());
}
