#include <gtest/gtest.h>

#include "gameflow/game/fan_out_order.h"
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
