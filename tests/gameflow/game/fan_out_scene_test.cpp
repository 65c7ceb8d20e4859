#include <gtest/gtest.h>

#include "contracts/fan_out/fan_out_order.h"
#include "support/shipped_game/boot_scene.h"

using namespace BootScene;
namespace Order = Orvyn::CoreGame::FanOutOrder;

// The shipped main scene: every built component the fan-out calls has registered its step
// by the time the start reaches it, so no row of theirs falls back to "nothing answers it".
TEST_F(BootTest, EveryBuiltComponentOfTheMainSceneRegistersItsStep) {
    Engine::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return game && game->IsAllManagersInitialized(); }, 20.0));

    for (std::string_view row : {
             Order::kAnalyticsServiceAdapterInit, Order::kRewardDataManagerInit, Order::kMainDataManagerInit,
             Order::kTimeHandlerInit, Order::kTutorialManagerInit, Order::kLocalNotificationManagerInit,
             Order::kInternetCheckerCheckInternet, Order::kTaskEngineInit, Order::kSoundHandlerInit,
             Order::kCameraViewPortHandlerApplySafeArea, Order::kSafeAreaBGHandlerSetView,
             Order::kVersionLevelRewardHandlerCheckForGiveReward, Order::kWelcomeBackRewardsManagerInit,
             Order::kSoundHandlerPlayMetaMusic, Order::kRateUsPopupManagerUpdateCompleteLevel})
        EXPECT_TRUE(game->Steps().IsRegistered(row)) << row;
    EXPECT_FALSE(log.Contains("nothing in the scene answers it"));
    EXPECT_FALSE(log.Contains("[FanOut]"));
}

// Every row of every phase of the shipped main scene is answered by a step some component
// registered where it woke, by a placeholder's stand-in, or by the manager itself: a built
// component that forgot to register would leave its row to the line that nothing answers it.
TEST_F(BootTest, EveryRowOfTheMainSceneHasItsAnswerBeforeTheStart) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return game && game->IsAllManagersInitialized(); }, 20.0));
    for (Order::Phase phase : Order::kPhases)
        for (std::string_view row : phase)
            EXPECT_TRUE(game->Steps().IsRegistered(row) || game->Steps().HasStandIn(row) || Order::IsManagerDriven(row))
                << row;
    // The views and popup queues that a scene may lack take their rows from their stand-ins.
    for (std::string_view row : {Order::kTopViewInit, Order::kTopViewResetCanvasLayer, Order::kHomeViewInit,
                                 Order::kAutoPopupHandlerBlockAutoOpen, Order::kPopupLastOpenTrackerRegisterAllPopups})
        EXPECT_TRUE(game->Steps().IsRegistered(row)) << row;
}
