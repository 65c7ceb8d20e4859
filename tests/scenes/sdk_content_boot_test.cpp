#include <gtest/gtest.h>

#include <algorithm>

#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "engine/prefs/preferences.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/clients/ts_sdk_main_content.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "support/shipped_game/boot_scene.h"

namespace {

using namespace BootScene;
using namespace Orvyn::TessaraSdk;

// The shipped game over the stand-in SDK: the content handler's remote levels and the level
// reports.
class SdkContentBootTest : public BootTest {
protected:
    // The first level as the SDK serves it: one order changed against the shipped text.
    static constexpr const char* kRemoteLevel1 = "3@9.1_1_1@2.1_2&8@9.11_1_1@2.1_2;1.3_99@1.2_11";

    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallServices() override {
        BootTest::InstallServices();
        Platform::Sdk::EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0;
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
    }
    bool SdkCalled(std::string_view prefix) {
        sdk->WaitIdle();
        const auto calls = sdk->Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
    }
    Orvyn::CoreGame::GameContentHandler* Content() {
        return game ? game->FindOne<Orvyn::CoreGame::GameContentHandler>() : nullptr;
    }
};

TEST_F(SdkContentBootTest, WithoutRemoteContentTheShippedLevelsServe) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    auto* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->LastInfraOn);
    EXPECT_EQ(content->CurrentVariant(), "CONTROL");
    EXPECT_FALSE(SdkCalled("MainContent.fetchLevelData"));
}

TEST_F(SdkContentBootTest, ALevelTheSdkPushesAtStartIsTheLevelPlayedAndSurvivesARestart) {
    Boot();
    // The SDK pushes the user's first level as soon as it has the game's callbacks.
    ASSERT_TRUE(StepUntil([&] { return SdkCalled("SdkManager.initialiseManager("); }, 10.0));
    sdk->SendGameCallback("sendMainContentLevelAsString", {std::string("1|") + kRemoteLevel1 + "|tile.png|false"});
    sdk->WaitIdle();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    auto* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->LastInfraOn);
    EXPECT_TRUE(content->IsAb1VariantSelected());
    EXPECT_TRUE(content->LastLevelDataReturnedLevel);
    EXPECT_EQ(content->GetLevelString(1), kRemoteLevel1);
    // The pushed cache reached the preferences on the main thread.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(TsSdkMainContent::kDataKey, ""),
              std::string("1|") + kRemoteLevel1 + "|tile.png|False");

    // The next level is not cached: the SDK is asked for it, and the game falls back.
    sdk->ClearCalls();
    (void)content->GetLevelString(2);
    EXPECT_TRUE(SdkCalled("MainContent.fetchLevelData(2, 1)"));

    // A new process: the SDK says nothing this time, so the saved copy of the level serves.
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    EXPECT_EQ(TsSdkMainContent::Instance().CachedLevels().size(), 1u);
    EXPECT_FALSE(Content()->LastInfraOn);
}

TEST_F(SdkContentBootTest, TheLevelManagersReportsReachTheSdksPuzzleTracking) {
    // No level record yet: the first level starts with this run.
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    EXPECT_TRUE(SdkCalled("PuzzleLevelBridge.onLevelStart(1)"));
    EXPECT_NE(Track::TrackingBridge::Instance().LivePuzzleTracker(), nullptr);

    auto* levels = game->FindOne<Orvyn::CoreGame::CoreLevelManager>();
    ASSERT_NE(levels, nullptr);
    levels->OnLevelCompleteAnalyticsEvent();
    EXPECT_TRUE(SdkCalled("PuzzleLevelBridge.onLevelComplete(1, "));
    EXPECT_EQ(Track::TrackingBridge::Instance().LivePuzzleTracker(), nullptr);
}

}  // namespace
