/*
 * Two tests boot the shipped main scene, wait until the start has arrived, and then look up scene
 * components to see which service stands behind them. The first compares the adapter found in the
 * scene with the one the analytics manager holds, then reads back the key-value stream that the
 * start has written. The second installs an SDK with one runtime value before the boot and asks
 * the scene's component for it.
 */
#include "content/levels/ts_sdk_content.h"
#include "foundation/analytics/analytics_manager.h"
#include "platform/analytics/analytics_log.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/remote_config/crash_reporter_adapter.h"
#include "services/remote_config/key_value_analytics_adapter.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"
#include "support/shipped_game/boot_scene.h"

namespace {

using namespace BootScene;

// The shipped main scene sends its key-value events through the remote services' adapter,
// which the remote services start: collection on, then one "Game Start".
TEST_F(BootTest, TheMainSceneSendsKeyValueEventsThroughTheRemoteServicesAdapter) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* analytics = game->FindOne<Orvyn::Foundation::AnalyticsManager>();
    auto* adapter = game->FindOne<Orvyn::RemoteServices::KeyValueAnalyticsAdapter>();
    ASSERT_NE(analytics, nullptr);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(analytics->keyValueAnalyticsAdapter.get(), adapter);
    EXPECT_NE(game->FindOne<Orvyn::RemoteServices::CrashReporterAdapter>(), nullptr);

    std::vector<std::string> written;
    // Each event becomes "type:name"; one without a name keeps the bare colon, which is why the
    // search below is for "collection:".
    for (const auto& event : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::KeyValue))
        written.push_back(event.value("type", std::string()) + ":" + event.value("name", std::string()));
    const auto collection = std::find(written.begin(), written.end(), "collection:");
    const auto gameStart = std::find(written.begin(), written.end(), "event:Game Start");
    EXPECT_NE(collection, written.end());
    // A missing "Game Start" would leave gameStart at end() and still pass this order check; the
    // count of exactly one below rules that out.
    EXPECT_LT(collection, gameStart);
    EXPECT_EQ(std::count(written.begin(), written.end(), "event:Game Start"), 1);
}

// The content reads the SDK's runtime values from the platform's SDK through the scene.
TEST_F(BootTest, TheMainSceneAnswersRuntimeValuesFromTheSdk) {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.runtimes["content_source"] = "payload";
    Platform::Services::SetSdk(std::make_shared<Platform::Sdk::EmbeddedSdk>(options));
    // The instance is shared by the whole process, so it is reset before the boot and again at the
    // end, keeping values from crossing between tests.
    Orvyn::TessaraSdk::TsSdkRuntimes::Instance().ResetForTests();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    const auto* runtimes = game->FindOne<Orvyn::CoreGame::ITsSdkRuntimes>();
    ASSERT_NE(runtimes, nullptr);
    EXPECT_EQ(runtimes->GetRuntimeData("content_source"), "payload");
    EXPECT_EQ(runtimes->GetRuntimeData("unknown"), "");
    Orvyn::TessaraSdk::TsSdkRuntimes::Instance().ResetForTests();
}

}  // namespace
