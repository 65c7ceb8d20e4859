/*
 * Tests the advert bridge in both directions against a scripted SDK. Outgoing calls from
 * AdsController and AdsNative are read back as text through CallsOf. Incoming callbacks start on
 * the SDK's thread and reach the advert listeners on the main thread only after queued work has
 * run, so a test calls Deliver or Run before it checks their effect; the revenue event is the
 * exception and is raised at once. The revenue tests initialise mediation in their setup, because
 * that is when it receives the callback object.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/culture/culture.h"

#include "engine/json/json_detail.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "platform/analytics/analytics_services.h"
#include "platform/sdk/native_bridge.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/adapter/ad_revenue_analytics.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/ads/ads_native.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/ts_sdk_constants.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::LogLevel;
using Mediation::AdsNative;
using Mediation::AdsNativeCallbacks;
using Platform::Sdk::AdFill;
using Platform::Sdk::FailureKind;

class AdsTest : public ClientTest {
protected:
    static AdsController& Ads() { return AdsController::GetInstance(); }
    std::vector<std::string> heard;
    // Goes from true to false only: one event heard off the main thread keeps it false for the
    // rest of the test, so a check at the end covers all events before it.
    bool allOnMain = true;

    void Listen() {
        auto& cb = AdsNativeCallbacks::Instance();
        // Events without arguments share this table. OnVideoAdHidden carries the grant flag, so it
        // is added separately and the flag becomes part of the recorded text.
        const std::pair<SdkEvent<>*, const char*> events[] = {
            {&cb.OnBannerAdLoaded, "banner loaded"},         {&cb.OnInterstitialAdAvailable, "it available"},
            {&cb.OnInterstitialAdUnAvailable, "it gone"},    {&cb.OnInterstitialAdDisplayed, "it displayed"},
            {&cb.OnInterstitialAdDisplayFailed, "it failed"}, {&cb.OnInterstitialAdHidden, "it hidden"},
            {&cb.OnVideoAdAvailable, "rv available"},        {&cb.OnVideoAdUnAvailable, "rv gone"},
            {&cb.OnVideoAdDisplayed, "rv displayed"},        {&cb.OnVideoAdDisplayFailed, "rv failed"},
        };
        for (const auto& [event, name] : events) event->Add([this, name = std::string(name)] { Heard(name); });
        cb.OnVideoAdHidden.Add([this](bool grant) { Heard(grant ? "rv hidden granted" : "rv hidden"); });
    }
    void Heard(std::string what) {
        allOnMain = allOnMain && OnMain();
        heard.push_back(std::move(what));
    }
    // Frames while the stand-in's adverts load, play and close.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            // Waiting for the SDK and running the queue take turns, so an SDK reply caused by work
            // on the main thread is picked up in a later round. The Deliver after the loop takes
            // what the last round left.
            sdk->WaitIdle(0.05);
            MainThreadExecutor::RunQueued();
        }
        Deliver();
    }
    // Zero load and play times let an advert load, play and close without real waiting. The fill
    // applies to rewarded adverts only; interstitials keep their default.
    Platform::Sdk::EmbeddedSdkOptions Quick(AdFill rewarded = AdFill::Fill) {
        Platform::Sdk::EmbeddedSdkOptions options;
        options.ads.rewarded = rewarded;
        options.ads.loadSeconds = 0;
        options.ads.playSeconds = 0;
        return options;
    }
};

TEST_F(AdsTest, AdvertCallsAreDroppedBeforeMediationIsReadyAndForwardedAfter) {
    Start(Quick());
    int readyRuns = 0;
    Ads().Initialize(0, true, [&] { ++readyRuns; });
    // The stand-in answers at once on its thread; the game hears it in the next frame.
    Ads().ShowBannerAd();
    Ads().ShowVideoAd();
    EXPECT_FALSE(Ads().IsVideoAdAvailable());
    EXPECT_FALSE(Ads().IsInterstitialAdAvailable());
    // The prefix matches all logged mediation calls, so this single entry shows that neither the
    // two show requests nor the two availability queries were passed on.
    EXPECT_EQ(CallsOf("Mediation."), std::vector<std::string>{
                                         "Mediation.initialiseMediationSDK(<android.app.Activity>, "
                                         "<com.ads.sdk.ads.MediationCallbacks>, <org.json.JSONObject>)"});
    // Added before any frame runs, so a banner request that had been kept and sent later would be
    // heard here.
    AdsNativeCallbacks::Instance().OnBannerAdLoaded.Add([this] { Heard("banner loaded"); });
    Run(0.2);
    EXPECT_EQ(readyRuns, 1);
    EXPECT_TRUE(heard.empty()) << "the banner asked for before was dropped, not queued";

    Ads().ShowBannerAd();
    EXPECT_TRUE(Ads().IsVideoAdAvailable());
    Run(0.2);
    EXPECT_EQ(CallsOf("Mediation.showBannerAd"), std::vector<std::string>{"Mediation.showBannerAd()"});
    EXPECT_EQ(heard, std::vector<std::string>{"banner loaded"});
    EXPECT_TRUE(allOnMain);

    // Each ready report runs the action again.
    AdsNativeCallbacks::Instance().HandleMediationSdkInitialised();
    Deliver();
    EXPECT_EQ(readyRuns, 2);
}

TEST_F(AdsTest, EveryAdvertCallbackReachesItsListenersOnTheMainThreadInOrder) {
    struct Case {
        AdFill fill;
        bool grant;
        std::vector<std::string> heard;
    };
    // The interstitial entries come from availability reports, which raise one event for each kind
    // of advert. While the video is shown the pair is "it available" and "rv gone"; once it is
    // hidden the pair is "it available" and "rv available". A failed display brings neither a pair
    // nor a hidden event.
    const Case cases[] = {
        {AdFill::Fill, true, {"rv displayed", "it available", "rv gone", "rv hidden granted", "it available", "rv available"}},
        {AdFill::Fill, false, {"rv displayed", "it available", "rv gone", "rv hidden", "it available", "rv available"}},
        {AdFill::Failure, true, {"rv failed"}},
    };
    for (const Case& c : cases) {
        FreshProcess();
        heard.clear();
        auto options = Quick(c.fill);
        options.ads.grantReward = c.grant;
        Start(options);
        // Fetched after FreshProcess in each pass and not kept across passes.
        AdsController& controller = AdsController::GetInstance();
        controller.Initialize(0, false, {});
        Run(0.2);
        // Holds for the failure case too: that advert loads and fails only when it is shown.
        ASSERT_TRUE(controller.IsVideoAdAvailable());
        // Listening starts after the first load, so the expected lists begin with the display and
        // leave out the availability reports that came with loading.
        Listen();
        controller.ShowVideoAd();
        Run(0.3);
        EXPECT_EQ(heard, c.heard) << static_cast<int>(c.fill) << c.grant;
        EXPECT_TRUE(allOnMain);
    }
}

TEST_F(AdsTest, AnAdvertWithNoFillIsNeverAvailable) {
    Start(Quick(AdFill::NoFill));
    Ads().Initialize(0, false, {});
    Run(0.2);
    EXPECT_FALSE(Ads().IsVideoAdAvailable());
    // The available interstitial shows that mediation was ready, so the false above comes from the
    // missing fill and not from asking too early.
    EXPECT_TRUE(Ads().IsInterstitialAdAvailable());
}

TEST_F(AdsTest, AvailabilityRaisesOnePairMemberEachInOrderAndLogsTheFlags) {
    Start();
    Listen();
    // The first flag stands for interstitials and the second for rewarded videos, so true and
    // false become "it available" and "rv gone". Nothing is heard until Deliver, as the events
    // wait for the main thread.
    AdsNativeCallbacks::Instance().HandleAdPlacementAvailability(true, false);
    EXPECT_TRUE(heard.empty());
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"it available", "rv gone"}));
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: HandleAdPlacementAvailability: True False", LogLevel::Info));
}

TEST_F(AdsTest, BridgeFailuresAnswerFalseWithOneLineAndTheSingletonIsAskedAgain) {
    Start();
    Ads().Initialize(0, false, {});
    Deliver();
    sdk->SetFailure("Mediation.showRewardedVideoAd", FailureKind::Android);
    // Clears the lines of the start, so that the count below covers the failing call alone.
    log->Clear();
    EXPECT_FALSE(AdsNative::Instance().ShowRewardedVideoAd());
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    // The kind of failure decides the wording: an Android failure is logged as "Android Exception
    // while calling", another kind as "Exception while calling", each followed by the method's
    // name.
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Android Exception while calling ShowRewardedVideoAd: ", LogLevel::Error));

    // A fresh SDK whose mediation singleton fails once.
    InstallSdk();
    sdk->SetFailure("Mediation.getInstance", FailureKind::Other);
    EXPECT_FALSE(AdsNative::Instance().IsInterstitialAdAvailable());
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Exception while calling IsInterstitialAdAvailable: ", LogLevel::Error));
    // The failure is lifted on the same SDK. The failed lookup must not have been kept, or the
    // next call would not reach mediation.
    sdk->SetFailure("Mediation.getInstance", std::nullopt);
    AdsNative::Instance().HideBannerAd();
    EXPECT_EQ(CallsOf("Mediation.hideBannerAd"), std::vector<std::string>{"Mediation.hideBannerAd()"});
}

TEST_F(AdsTest, TheSettingsObjectCarriesBothKeysEvenWhenZeroAndOff) {
    InstallSdk();
    Platform::Sdk::NativeValue installTime, testMode;
    // The call log shows the settings only as <org.json.JSONObject>, so the mediation class is
    // replaced by one whose initialise method looks inside the object.
    auto mediation = std::make_shared<Platform::Sdk::TableObject>(Platform::Sdk::SdkClasses::kMediation);
    mediation->Methods().Add("initialiseMediationSDK",
                             {Platform::Sdk::NativeKind::Object, Platform::Sdk::NativeKind::Object, Platform::Sdk::NativeKind::Object},
                             Platform::Sdk::NativeKind::Void, [&](const Platform::Sdk::NativeArgs& args) {
                                 // The settings are the third argument, after the activity and the
                                 // callbacks. If the cast fails or a key is missing, the captured
                                 // value stays empty and the comparisons below fail.
                                 auto settings = std::dynamic_pointer_cast<Platform::Sdk::NativeJsonObject>(
                                     std::get<Platform::Sdk::NativeObjectRef>(args.at(2)));
                                 if (settings && settings->Find("installTimestamp")) installTime = *settings->Find("installTimestamp");
                                 if (settings && settings->Find("test_mode")) testMode = *settings->Find("test_mode");
                                 return Platform::Sdk::NativeValue{};
                             });
    Platform::Sdk::NativeMethods statics;
    statics.Add("getInstance", {}, Platform::Sdk::NativeKind::Object,
                [mediation](const Platform::Sdk::NativeArgs&) { return Platform::Sdk::NativeValue{mediation}; });
    // Has to happen before the first call on AdsNative, so that its lookup of the singleton finds
    // this class.
    sdk->DefineClass(Platform::Sdk::SdkClasses::kMediation, std::move(statics));
    AdsNative::Instance().InitialiseMediationSDK(0, false);
    // A NativeValue keeps its type, so this asks for a 64-bit integer zero and the next line for a
    // boolean false; an absent key matches neither.
    EXPECT_EQ(installTime, Platform::Sdk::NativeValue{std::int64_t{0}});
    EXPECT_EQ(testMode, Platform::Sdk::NativeValue{false});
}

// ---- Revenue ----

class RevenueTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Start();
        // The mediation has the game's callback object from its start on.
        Ads().Initialize(0, false, {});
        Deliver();
    }
    // Sends the nine callback arguments in the SDK's order, with the network, format, unit,
    // currency and last id fixed. On return the SDK's thread is idle, but work for the main thread
    // is still queued, so a test that needs it calls Deliver itself.
    void Revenue(const std::string& placement, const std::string& platform, double value, const std::string& args) {
        sdk->SendMediationCallback("onAdRevenueReceived", {placement, platform, std::string("Net"), std::string("fmt"),
                                                           std::string("unit"), value, std::string("EUR"), args,
                                                           std::string("sdk-9")});
        sdk->WaitIdle();
    }
};

TEST_F(RevenueTest, AnImpressionUpdatesTheTrackersOfItsPlacementOnTheMainThread) {
    auto& bridge = Track::TrackingBridge::Instance();
    // The cases read the puzzle tracker, so a level is started first.
    bridge.OnLevelStart(3);
    struct Case {
        const char* placement;
        int puzzleRv, sessionIt, sessionRv, nsecIt;
        double sessionItRevenue;
    };
    // The rows are running totals, since nothing is reset between them. The interstitial brings
    // the session to one view and 0.02; the rewarded video then adds one to the puzzle and session
    // video counts and leaves the interstitial revenue at 0.02.
    const Case cases[] = {
        {"interstitial", 0, 1, 0, 1, 0.02},
        {"rewarded_video", 1, 1, 1, 1, 0.02},
        {"Interstitial", 1, 1, 1, 1, 0.02},  // placements match exactly: no update
    };
    for (const Case& c : cases) {
        Revenue(c.placement, "other", 0.02, "");
        Deliver();
        EXPECT_EQ(bridge.LivePuzzleTracker()->_numRvViewed, c.puzzleRv) << c.placement;
        EXPECT_EQ(bridge.LiveSessionTracker()->_numItViewed, c.sessionIt) << c.placement;
        EXPECT_EQ(bridge.LiveSessionTracker()->_numRvViewed, c.sessionRv) << c.placement;
        EXPECT_EQ(bridge.LiveSessionNSecTracker()->_numItViewed, c.nsecIt) << c.placement;
        EXPECT_DOUBLE_EQ(bridge.LiveSessionTracker()->_itRevenue, c.sessionItRevenue) << c.placement;
    }
}

TEST_F(RevenueTest, TheRevenueEventIsRaisedAtOnceOnTheDeliveringThread) {
    std::vector<std::string> seen;
    // Starts as true so that the check below also fails when the listener is never called.
    bool onMain = true;
    AdsNativeCallbacks::Instance().OnAdRevenueReceived.Add(
        [&](const std::string& platform, const std::string& source, const std::string& format, const std::string& unit,
            double value, const std::string& currency) {
            onMain = OnMain();
            seen = {platform, source, format, unit, std::to_string(value), currency};
        });
    // No Deliver follows, so the listener can only have run on the thread that brought the
    // callback.
    Revenue("banner", "p", 0.5, "");
    EXPECT_FALSE(onMain);
    // The event leaves out the placement, which only the log line carries. The value reads
    // 0.500000 because std::to_string writes six decimals.
    EXPECT_EQ(seen, (std::vector<std::string>{"p", "Net", "fmt", "unit", "0.500000", "EUR"}));
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: HandleAdRevenueReceived: banner p Net fmt unit 0.5 EUR"));
}

TEST_F(RevenueTest, ThePrimaryPlatformsImpressionGoesToTheAnalyticsServiceOnlyWhenSwitchedOnAndWhole) {
    // Six fields separated by colons: country, network, advert unit, format, placement and
    // creative id, as the JSON below names them.
    const std::string six = "IN:Net:unit-1:inter:level_end:cr-7";
    // The switch is off until the advert manager wakes.
    Revenue("interstitial", TsSdkConstants::PRIMARY_MEDIATION_PLATFORM, 0.25, six);
    Revenue("interstitial", TsSdkConstants::SECONDARY_MEDIATION_PLATFORM, 0.25, six);
    EXPECT_TRUE(CallsOf("ImpressionRevenue.").empty());

    Ads().OnAwake();
    // Of these four impressions two are sent. The first has a seventh field, which is ignored; the
    // second has five fields and is dropped; the third goes out through the secondary call; the
    // fourth names a platform that is neither of the two.
    Revenue("interstitial", TsSdkConstants::PRIMARY_MEDIATION_PLATFORM, 0.25, six + ":ignored");
    Revenue("interstitial", TsSdkConstants::PRIMARY_MEDIATION_PLATFORM, 0.25, "IN:Net:unit-1:inter:level_end");
    Revenue("interstitial", TsSdkConstants::SECONDARY_MEDIATION_PLATFORM, 0.25, six);
    Revenue("interstitial", "third", 0.25, six);
    const auto calls = CallsOf("ImpressionRevenue.");
    ASSERT_EQ(calls.size(), 2u);
    const std::string primaryPrefix = "ImpressionRevenue.trackPrimaryMediationImpression(sdk-9, ";
    ASSERT_TRUE(calls[0].starts_with(primaryPrefix)) << calls[0];
    // The logged call ends in a closing bracket, so the length is cut by one after the prefix to
    // leave the bare JSON.
    const auto json = Engine::JsonDetail::Json::parse(
        calls[0].substr(primaryPrefix.size(), calls[0].size() - primaryPrefix.size() - 1));
    // The expected text is parsed and dumped as well, which takes its line break and spacing out
    // of the comparison. The revenue comes from the callback's value, not from the six fields.
    EXPECT_EQ(json.dump(), Engine::JsonDetail::Json::parse(R"({"country":"IN","network_name":"Net","adunit_id":"unit-1",
        "adunit_format":"inter","placement":"level_end","creative_id":"cr-7","revenue":0.25})")
                               .dump());
    // The secondary call takes the joined string as it came, without splitting it into fields.
    EXPECT_EQ(calls[1], "ImpressionRevenue.trackSecondaryMediationImpression(sdk-9, " + six + ")");
}

struct RecordingAdAnalytics : Orvyn::KestrunFramework::CustomBehaviour, IAdRevenueAnalytics {
    std::vector<std::string> seen;
    std::thread::id thread;
    // The unit comes before the format here, while the SDK callback and OnAdRevenueReceived have
    // the format first. Both are strings, so a swap would compile and only the comparison of
    // values would show it.
    void LogEvent_AdRevenueMediation(const std::string& platform, const std::string& source, const std::string& unitName,
                                     const std::string& format, double value, const std::string& currency) override {
        thread = std::this_thread::get_id();
        seen = {platform, source, unitName, format, Engine::Culture::FormatDouble(value), currency};
    }
};

TEST_F(RevenueTest, TheAdapterHandsEachImpressionToTheAdvertAnalyticsOnTheMainThread) {
    Orvyn::KestrunFramework::FrameworkState::Reset();
    RecordingAdAnalytics* analytics = nullptr;
    {
        // The block closes the construction scope before the impression is sent.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<RecordingAdAnalytics>();
        // The test never passes the recorder to the adapter; the impression reaches it through the
        // scanned scene.
        Engine::GameObject::Create("Scene Library")
            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>()
            ->ScanScene();
    }
    Revenue("rewarded_video", "p", 0.3, "");
    EXPECT_TRUE(analytics->seen.empty()) << "the analytics state belongs to the main thread";
    Deliver();
    EXPECT_EQ(analytics->seen, (std::vector<std::string>{"p", "Net", "unit", "fmt", "0.3", "EUR"}));
    EXPECT_EQ(analytics->thread, mainThread);
    // Resets the state again so that the library and the recorder of this scene do not carry over
    // into a later test.
    Orvyn::KestrunFramework::FrameworkState::Reset();
}

class RecordingKeyValue final : public Platform::KeyValueAnalyticsService {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetSessionTimeoutSeconds(int) override {}
    // An event without parameters is stored with an empty list, so both overloads fill the same
    // vector in call order.
    void LogEvent(std::string_view name) override { events.emplace_back(name, Platform::AnalyticsParameters{}); }
    void LogEvent(std::string_view name, const Platform::AnalyticsParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    std::vector<std::pair<std::string, Platform::AnalyticsParameters>> events;
};

TEST_F(RevenueTest, AKeyValueEventFromTheSdkIsSentInDollarsAndTheListenersGoWithTheAdvertManager) {
    auto keyValue = std::make_shared<RecordingKeyValue>();
    Platform::Services::SetKeyValueAnalytics(keyValue);
    // The SDK sends a name and an amount only; the currency parameter checked below is added on
    // the way to the service.
    FromSdk("sendKeyValueAnalyticsEvent", {std::string("ad_rev_1"), 1.5});
    ASSERT_EQ(keyValue->events.size(), 1u);
    EXPECT_EQ(keyValue->events[0].first, "ad_rev_1");
    const auto& parameters = keyValue->events[0].second;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].name, "value");
    EXPECT_EQ(parameters[0].value, Platform::AnalyticsValue{1.5});
    EXPECT_EQ(parameters[1].name, "currency");
    EXPECT_EQ(parameters[1].value, Platform::AnalyticsValue{std::string("USD")});

    // Disabling the manager takes its listener away, so the second event must leave the count at
    // one.
    Ads().Disable();
    FromSdk("sendKeyValueAnalyticsEvent", {std::string("ad_rev_2"), 2.0});
    EXPECT_EQ(keyValue->events.size(), 1u);
    // The service is held outside this test, so it is cleared to keep the recorder from receiving
    // later events.
    Platform::Services::SetKeyValueAnalytics(nullptr);
}

}  // namespace
