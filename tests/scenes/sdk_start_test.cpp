/*
 * These tests run the shipped game against an embedded SDK and an HTTP responder that plays the
 * tracking endpoint. The fixture installs both before the scene starts; the responder keeps each
 * accepted batch in `uploaded` and refuses while `trackerOnline` is false. One test follows the
 * SDK's identity into the game and the application's pause and resume back to the SDK. The other
 * queues records while tracking is refused, restarts, and lets them through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/json/json_engine_profile.h"
#include "engine/prefs/preferences.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/shared_tracker.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/shipped_game/boot_scene.h"

namespace {

using namespace BootScene;
using namespace Orvyn::TessaraSdk;

// The shipped game with the stand-in SDK: it starts with the main scene, answers with its
// identity, and the tracker's records go to the tracking endpoint, answered here as the
// loopback backend answers.
class SdkStartTest : public BootTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;
    std::vector<std::string> uploaded;
    // Read at each request, so a test can cut off tracking in the middle of a run while the other
    // requests still follow `online`.
    bool trackerOnline = true;

    void InstallServices() override {
        BootTest::InstallServices();
        Platform::Sdk::EmbeddedSdkOptions options;
        // The first test reads four of these fields back: 1001 as Gid, embedded-user as the stored
        // user id, 31 as BuildNumber, and 40 as the fraction for order_complete.
        options.initString = "1001|7|embedded-user|Orvyn Games|31|IN|12|330|40|order_complete=40";
        options.callbackLatencySeconds = 0.01;
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
        http->SetResponder([this](const Platform::HttpRequest& request) {
            if (!request.url.ends_with("/track/rest")) return online ? Online() : Offline();
            if (!trackerOnline) return Platform::HttpResponse::ConnectionFailure("refused");
            // Everything after "data=" is kept, so the batch has to be the last field of the body.
            const std::string data = request.body.substr(request.body.find("data=") + 5);
            uploaded.push_back(data);
            const int sc = static_cast<int>(Batch(data));
            return Platform::HttpResponse::Ok(
                nlohmann::json{{"s", true}, {"a", "sync"}, {"c", "tracker"}, {"d", {{"sc", sc}, {"ls", 0}}}}.dump());
        });
    }
    // The records of an encoded batch: '^' travels as %5E.
    static size_t Batch(const std::string& encoded) {
        // Separators are counted, and records are one more: "a%5Eb" gives 2, and text without a
        // separator gives 1.
        size_t count = 1;
        for (size_t at = encoded.find("%5E"); at != std::string::npos; at = encoded.find("%5E", at + 3)) ++count;
        return count;
    }
    Orvyn::CoreGame::GameScenes::Options TrackedOptions() {
        auto options = Options();
        options.trackingUrl = "http://127.0.0.1:1";
        return options;
    }
    bool SdkCalled(std::string_view prefix) {
        // Waiting for the SDK to go idle first lets calls still in progress be recorded before the
        // list is read.
        sdk->WaitIdle();
        const auto calls = sdk->Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
    }
    static void SendOrderRecord() {
        Track::SharedTracker record;
        record.Parent = "game_features";
        record.S(1) = "order_complete";
        record.SendTracking();
    }
};

TEST_F(SdkStartTest, TheSdkStartsWithTheMainSceneAndItsIdentityIsApplied) {
    Boot(TrackedOptions());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    EXPECT_TRUE(SdkCalled("SdkManager.initialiseManager("));
    EXPECT_TRUE(Track::TrackingBridge::Initialized());
    // The identity comes through a delayed callback and may land after the arrival, so it is
    // polled; the checks below rely on it having been applied.
    ASSERT_TRUE(StepUntil([&] { return SdkManager::Instance()->Gid == 1001; }, 2.0));
    EXPECT_EQ(SdkManager::Instance()->BuildNumber, 31);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SdkManager::kUserIdKey), "embedded-user");
    EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("order_complete"), 40);

    // Pause and resume with the application, the pause after loading only.
    Engine::SendApplicationPause(true);
    EXPECT_TRUE(SdkCalled("SdkManager.onPause("));
    EXPECT_TRUE(SdkCalled("TrackerController.updateInPendingTracking(shared:sessionNSec:"));
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(SdkCalled("SdkManager.onResume("));
}

TEST_F(SdkStartTest, SharedRecordsAreUploadedAndTheQueueSurvivesARestart) {
    Boot(TrackedOptions());
    ASSERT_TRUE(StepUntil([&] { return Arrived() && SdkManager::Instance()->Gid == 1001; }, 30.0));
    // Tracking goes down before anything is sent; otherwise an upload could empty the queue before
    // its size is checked.
    trackerOnline = false;
    SendOrderRecord();
    SendOrderRecord();
    ASSERT_EQ(Track::TsSdkTracker::Instance()->Trackings().size(), 2u);

    // The player leaves before the service took them: they wait in the file.
    Restart(TrackedOptions());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 30.0));
    // Tracking is still refused here, so the two records can only have come from the saved queue.
    EXPECT_EQ(Track::TsSdkTracker::Instance()->Trackings().size(), 2u);
    trackerOnline = true;
    ASSERT_TRUE(StepUntil([&] { return !uploaded.empty(); }, 60.0));
    // The responder fills `uploaded` before the tracker has handled the answer, so the emptying of
    // the queue needs a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return Track::TsSdkTracker::Instance()->Trackings().empty(); }, 2.0));
    EXPECT_EQ(Batch(uploaded[0]), 2u);
    auto text = Engine::Files::ReadAllText(Track::TsSdkTracker::QueuePath());
    ASSERT_TRUE(text);
    // The file must be emptied along with the list in memory, or the next start would load records
    // already delivered.
    EXPECT_EQ(*text, R"({"td":"","tc":0})");
}

}  // namespace
