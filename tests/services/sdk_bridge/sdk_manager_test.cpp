/*
 * Runs the SDK manager and the game callbacks against the embedded SDK, from start-up through
 * pause and resume. The SDK answers on its own thread: the init record is accepted there at once,
 * but its fields are applied in a later Engine::Step on the main thread. If no record has come
 * after five seconds, the one stored in the preferences is used instead, and whichever comes first
 * wins. Tests therefore install the SDK with its options first, then start the manager, then let
 * frames pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/game_callbacks_android.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "services/sdk_bridge/sdk_fixture.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/sdk_seams.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::PlayerPrefs;

class SdkManagerTest : public SdkTest {
protected:
    int initEvents = 0;

    // Needs an installed SDK. The listener is added before OnAwake so that no init event can be
    // missed, and the count shows whether a record was applied once or twice.
    SdkManager& Started() {
        GameCallbacks::Instance().OnTessaraSDKInitSuccess.Add([this] { ++initEvents; });
        SdkManager& manager = *SdkManager::Instance();
        manager.OnAwake();
        return manager;
    }
    // Frames of real and scaled time while the stand-in's thread delivers.
    void Run(double seconds) {
        // The run ends at the first frame that reaches the given time, so it can overshoot
        // slightly. The callers leave room for that, for example 4.9 and then 0.3 seconds around
        // the limit of 5.
        for (double t = 0; t < seconds; t += 0.05) {
            sdk->WaitIdle(0.05);
            Engine::Step(0.05);
        }
    }
    bool Called(std::string_view prefix) const {
        // The list is copied once, so that begin and end belong to the same list even while the
        // SDK's thread adds calls.
        const auto calls = sdk->Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
    }
};

TEST_F(SdkManagerTest, TheSdksIdentityArrivesOnItsThreadAndIsAppliedOnceOnTheMainThread) {
    Platform::Sdk::EmbeddedSdkOptions options;
    // Fields are found by position. The ones checked here are the 1st (Gid 12), 3rd (user-1), 8th
    // (offset 330), 9th (fraction 25), 10th (named tracking fractions) and 11th (experiment
    // variants).
    options.initString = "12|3|user-1|Orvyn|77|IN|40|330|25|order_complete=30|game_exp:1";
    options.callbackLatencySeconds = 0.01;
    InstallSdk(options);
    SdkManager& manager = Started();
    EXPECT_TRUE(Called("SdkManager.initialiseManager(<android.app.Activity>, <com.ads.sdk.supplemental.GameCallbacks>, 1.50.12, )"))
        << sdk->Calls()[0];
    // Waits until the callback has been made. No frame has run since, so the record is accepted
    // while Gid is still 0.
    ASSERT_TRUE(sdk->WaitIdle());
    EXPECT_TRUE(GameCallbacks::Instance().InitSucceeded()) << "accepted on the SDK's thread";
    EXPECT_EQ(manager.Gid, 0) << "applied only on the main thread";
    // One frame is enough to apply the whole record and raise the event.
    Engine::Step(0.01);
    EXPECT_EQ(manager.Gid, 12);
    EXPECT_EQ(manager.UserId, "user-1");
    EXPECT_EQ(manager.UtcOffset, 330);
    EXPECT_EQ(manager.UserTrackingFraction, 25);
    EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("order_complete"), 30);
    EXPECT_EQ(TsSdkExperiments::Instance().GetHardcodedExperimentVariant("game_exp", ""), 1);
    EXPECT_EQ(initEvents, 1);
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: HandleTessaraSDKInitSuccess"));

    // The replay 5 s later finds the record taken and changes nothing.
    PlayerPrefs::SetInt(SdkManager::kGidKey, 99);
    // The stored 99 acts as a marker: a replay that was applied after five seconds would read it
    // and change Gid from 12 to 99.
    Run(5.5);
    EXPECT_EQ(manager.Gid, 12);
    EXPECT_EQ(initEvents, 1);
}

TEST_F(SdkManagerTest, ASlowSdkIsOvertakenByTheStoredRecordAfterFiveSeconds) {
    PlayerPrefs::SetInt(SdkManager::kGidKey, 7);
    PlayerPrefs::SetString(SdkManager::kCountryKey, "DE");
    PlayerPrefs::SetInt(SdkManager::kUserTrackingFractionKey, 60);
    Platform::Sdk::EmbeddedSdkOptions options;
    options.initString = "12|3|user-1|Orvyn|77|IN|40|330|25|order_complete=30|game_exp:1";
    // Two seconds later than the five-second limit, so the stored record wins and the SDK's own
    // arrives afterwards.
    options.callbackLatencySeconds = 7;
    InstallSdk(options);
    SdkManager& manager = Started();
    Run(4.9);
    EXPECT_FALSE(GameCallbacks::Instance().InitSucceeded());
    // Brings the run to about 5.2 seconds, just past the limit.
    Run(0.3);
    EXPECT_EQ(manager.Gid, 7);
    EXPECT_EQ(manager.Country, "DE");
    EXPECT_EQ(manager.UserTrackingFraction, 60);
    EXPECT_EQ(initEvents, 1);
    // The SDK's own record comes later and is ignored, fractions and experiments too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // About two of the seven seconds are still to go, so the late callback arrives well within
    // this wait. The frame after it would apply the record if it had been accepted.
    sdk->WaitIdle(10);
    Engine::Step(0.01);
    EXPECT_EQ(manager.Gid, 7);
    // The late record would have given 30 here and variant 1 below. It is refused as a whole and
    // not merged into the stored one.
    EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("order_complete"), 0);
    EXPECT_EQ(TsSdkExperiments::Instance().GetHardcodedExperimentVariant("game_exp", ""), 0);
    EXPECT_EQ(initEvents, 1);
}

TEST_F(SdkManagerTest, InitStringsFillTheFieldsAndKeysByPosition) {
    struct Case {
        const char* text;
        std::int32_t gid;
        std::string country;
        std::int32_t fraction;
        bool fractions;
        bool experiments;
    };
    // The first three texts test how numbers are read: "12.0" is 12, "12.5" is not whole and gives
    // 0, and " 1,200 " is 1200 despite the spaces and the comma. The last two add a tenth and an
    // eleventh field, and only a field that is present fills its table.
    const std::vector<Case> cases{
        {"12.0|1|u|c|2|IN|3|4|5", 12, "IN", 5, false, false},
        {"12.5|1|u|c|2|IN|3|4|5", 0, "IN", 5, false, false},
        {" 1,200 |1|u", 1200, "", 0, false, false},
        {"12|1|u|c|2|IN|3|4|5|a=7", 12, "IN", 5, true, false},
        {"12|1|u|c|2|IN|3|4|5|a=7|exp:2", 12, "IN", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FreshProcess();
        // An old value to overwrite: the short record has no company name, and must replace "old"
        // with an empty text instead of leaving it.
        PlayerPrefs::SetString(SdkManager::kCompanyNameKey, "old");
        TsSdkExperiments::Instance().ResetForTests();
        SdkManager& manager = *SdkManager::Instance();
        manager.ApplyInitRecord(c.text);
        EXPECT_EQ(manager.Gid, c.gid);
        EXPECT_EQ(manager.Country, c.country);
        EXPECT_EQ(manager.UserTrackingFraction, c.fraction);
        // The defaults -1 and "none" differ from the 0 and the empty text a record can write, so a
        // key that was never written would be noticed.
        EXPECT_EQ(PlayerPrefs::GetInt(SdkManager::kGidKey, -1), c.gid);
        EXPECT_EQ(PlayerPrefs::GetString(SdkManager::kCountryKey, "none"), c.country);
        EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("a"), c.fractions ? 7 : 0);
        EXPECT_EQ(TsSdkExperiments::Instance().GetHardcodedExperimentVariant("exp", ""), c.experiments ? 2 : 0);
        if (std::string_view(c.text).starts_with(" 1,200")) {
            EXPECT_EQ(manager.CompanyName, "");
            EXPECT_EQ(PlayerPrefs::GetString(SdkManager::kCompanyNameKey, "none"), "") << "a short record overwrites";
            EXPECT_EQ(PlayerPrefs::GetInt(SdkManager::kUtcOffsetKey, -1), 0);
        }
    }
    // The replay's text is the nine stored fields.
    EXPECT_EQ(SdkManager::StoredInitString(), "12|1|u|c|2|IN|3|4|5");
    // A new record reaches the disk at once; the same one again writes nothing.
    EXPECT_FALSE(Engine::PlayerPrefs::Instance().HasUnsavedChanges());
    // An unrelated unsaved key shows whether a save took place. It is still unsaved after the same
    // record is applied again, so that call did not write to the disk.
    PlayerPrefs::SetInt("SomeoneElsesKey", 1);
    SdkManager::Instance()->ApplyInitRecord("12|1|u|c|2|IN|3|4|5");
    EXPECT_TRUE(Engine::PlayerPrefs::Instance().HasUnsavedChanges());
}

TEST_F(SdkManagerTest, TheInstallTimeIsWrittenOnTheFirstStartOnly) {
    InstallSdk();
    Started();
    EXPECT_EQ(PlayerPrefs::GetString(SdkManager::kInstallTimeKey), "01/01/2024 00:00:00");
    Restart();
    // Restart keeps the clock, so the second start happens on 2 January. A time written again
    // would differ from the first one.
    Advance(86400);
    InstallSdk();
    Started();
    EXPECT_EQ(PlayerPrefs::GetString(SdkManager::kInstallTimeKey), "01/01/2024 00:00:00");
}

TEST_F(SdkManagerTest, PauseAndResumeReachTheSdkTheTrackersAndTheSaves) {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.callbackLatencySeconds = 0.01;
    InstallSdk(options);
    std::vector<std::string> saves;
    // The hooks write to one list, so the comparison below checks their order too: the puzzle
    // master is saved before the main content.
    SdkNeighbours::Current().savePuzzleMaster = [&] { saves.push_back("puzzle master"); };
    SdkNeighbours::Current().saveMainContent = [&] { saves.push_back("main content"); };
    SdkManager& manager = Started();
    EXPECT_TRUE(PeriodicRepeater::Instance().IsRunning());
    // Drops the calls made during start-up; the exact count of two below depends on it.
    sdk->ClearCalls();
    manager.OnPause();
    EXPECT_FALSE(PeriodicRepeater::Instance().IsRunning());
    EXPECT_EQ(saves, (std::vector<std::string>{"puzzle master", "main content"}));
    // The pause closed the N-second window and handed the batch to the tracker controller.
    const auto calls = sdk->Calls();
    // The order matters as well: the closed window reaches the tracker controller before the SDK
    // is told about the pause.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].starts_with("TrackerController.updateInPendingTracking(shared:sessionNSec:")) << calls[0];
    EXPECT_TRUE(calls[1].starts_with("SdkManager.onPause(")) << calls[1];
    manager.OnResume();
    EXPECT_TRUE(PeriodicRepeater::Instance().IsRunning());
    EXPECT_TRUE(Called("SdkManager.onResume("));

    // A failing SDK call is one error line and nothing else.
    sdk->SetFailure("SdkManager.onPause", Platform::Sdk::FailureKind::Android);
    manager.OnPause();
    EXPECT_TRUE(log->Contains("SdkManager: OnPause: Android Exception: ", Engine::LogLevel::Error));
}

TEST_F(SdkManagerTest, TheWindowRepeaterClosesAWindowEveryMinuteWhileInTheForeground) {
    InstallSdk();
    Started();
    int asked = 0;
    Track::TrackingBridge::Instance().OnSessionNSecTrackingDataNeeded.Add([&asked] { ++asked; });
    // Windows close at 60 and 120 seconds; the extra second keeps the second one clear of the
    // rounding of the frame times.
    Run(121);
    EXPECT_EQ(asked, 2);
}

// The callbacks alone, with the executor the manager's start makes.
class GameCallbacksTest : public SdkTest {
protected:
    void SetUp() override {
        // The base comes first because it resets the engine, which would take an executor made
        // earlier with it. Callbacks that are posted need the executor to reach the main thread.
        SdkTest::SetUp();
        MainThreadExecutor::InitialiseOnDemand();
    }
};

TEST_F(GameCallbacksTest, FractionsArriveAnyTimeAndASingleFieldLeavesTheTrackersTable) {
    InstallSdk();
    auto proxy = GameCallbacksAndroid::Instance();
    Track::TsSdkTracker::Instance()->SetTrackingFractions("a=5");
    // A real second thread makes the call, and it is joined before the check, so the 0 below shows
    // that the value is still queued and not merely late.
    std::thread sdkThread([&] { proxy->Call("onGameTrackingFractionsReceived", {std::string("70")}); });
    sdkThread.join();
    EXPECT_EQ(SdkManager::Instance()->UserTrackingFraction, 0) << "posted to the main thread";
    Engine::Step(0.01);
    EXPECT_EQ(SdkManager::Instance()->UserTrackingFraction, 70);
    EXPECT_EQ(PlayerPrefs::GetInt(SdkManager::kUserTrackingFractionKey), 70);
    EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("a"), 5);
    // "x" is no number, so the user's fraction falls to 0. The second field is present this time
    // and sets "a" from 5 to 9.
    proxy->Call("onGameTrackingFractionsReceived", {std::string("x|a=9")});
    Engine::Step(0.01);
    EXPECT_EQ(SdkManager::Instance()->UserTrackingFraction, 0);
    EXPECT_EQ(Track::TsSdkTracker::Instance()->GetTrackingFractionForName("a"), 9);
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: HandleGameTrackingFractionsReceived"));
}

TEST_F(GameCallbacksTest, KeyValueRequestsRunOnTheSdksThreadAndNeedNoListener) {
    auto proxy = GameCallbacksAndroid::Instance();
    // Must return normally without a listener; an exception here would fail the test.
    proxy->Call("sendKeyValueAnalyticsEvent", {std::string("early"), 0.5});  // nobody listens yet
    std::thread::id heardOn;
    std::string name;
    GameCallbacks::Instance().OnSendKeyValueAnalyticsEvent.Add([&](const std::string& n, double) {
        heardOn = std::this_thread::get_id();
        name = n;
    });
    std::thread sdkThread([&] { proxy->Call("sendKeyValueAnalyticsEvent", {std::string("ad_revenue"), 0.25}); });
    // The id has to be read before the join, because a joined std::thread only returns the empty
    // id.
    const std::thread::id sdkId = sdkThread.get_id();
    sdkThread.join();
    // The listener ran on the other thread, and reading name and heardOn is free of a race only
    // because of the join.
    EXPECT_EQ(name, "ad_revenue");
    EXPECT_EQ(heardOn, sdkId);
}

TEST_F(GameCallbacksTest, TwoRecordsArrivingTogetherAreAcceptedOnce) {
    InstallSdk();
    std::vector<std::thread> threads;
    // Eight threads offer the records "1" to "8", each with nothing but a Gid. Which one wins is
    // left open, so the test only asks for a Gid above 0.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([i] { GameCallbacks::Instance().HandleTessaraSDKInitSuccess(std::to_string(i + 1)); });
    for (auto& t : threads) t.join();
    int events = 0;
    // Adding the listener after the threads have ended is early enough, since the event is raised
    // in the next frame and not where the record is accepted.
    GameCallbacks::Instance().OnTessaraSDKInitSuccess.Add([&events] { ++events; });
    Engine::Step(0.01);
    EXPECT_EQ(events, 1);
    EXPECT_GT(SdkManager::Instance()->Gid, 0);
}

TEST_F(GameCallbacksTest, TheClientsCallbacksReachTheirSeamOnTheSdksThread) {
    // Overrides two of the callbacks only. The leaderboard call further down goes to the inherited
    // version and leaves heard unchanged.
    struct Clients : ISdkClientCallbacks {
        std::vector<std::string> heard;
        void SendPuzzleMasterData(std::int64_t midnight, bool, std::int32_t total, std::int32_t, std::int32_t,
                                  const std::string& goals) override {
            heard.push_back(std::to_string(midnight) + "/" + std::to_string(total) + "/" + goals);
        }
        void SendMainContentLevelAsString(const std::string& data) override { heard.push_back(data); }
    };
    auto clients = std::make_shared<Clients>();
    auto proxy = GameCallbacksAndroid::Instance();
    proxy->Call("sendMainContentLevelAsString", {std::string("before")});  // the placeholder takes it
    // From here on calls go to this object. No Engine::Step follows, so heard is filled within the
    // calls themselves and not through the main thread's queue.
    ISdkClientCallbacks::Set(clients);
    proxy->Call("sendPuzzleMasterData", {std::int64_t{99}, true, 3, 1, 2, std::string("g")});
    proxy->Call("sendMainContentLevelAsString", {std::string("lvl")});
    proxy->Call("sendLeaderboardExpiryStatus", {4, false, std::string("")});
    EXPECT_EQ(clients->heard, (std::vector<std::string>{"99/3/g", "lvl"}));
    // An argument of the wrong type, a number where text is expected, is refused with an exception
    // to the caller instead of being converted.
    EXPECT_THROW(proxy->Call("sendMainContentLevelAsString", {42}), Platform::Sdk::NativeException);
}

}  // namespace
