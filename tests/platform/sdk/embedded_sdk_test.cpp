#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"
#include "platform/settings/platform_settings.h"
#include "recording_proxy.h"

namespace {

using namespace Platform::Sdk;

// Holds the SDK under test and the steps that start it. Install has to run first: Singleton and
// Activity take no SDK and reach the one set in Services.
class EmbeddedSdkTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::Services::Reset(); }

    // Overrides the three timings whatever the caller passed, so no test can try a delay through
    // it; the other options go through as given. A second call, as in a loop over cases, replaces
    // the earlier SDK in both the fixture and Services.
    std::shared_ptr<EmbeddedSdk> Install(EmbeddedSdkOptions options) {
        options.callbackLatencySeconds = 0;
        options.ads.loadSeconds = 0;
        options.ads.playSeconds = 0;
        sdk = std::make_shared<EmbeddedSdk>(std::move(options));
        Platform::Services::SetSdk(sdk);
        return sdk;
    }
    static NativeObjectRef Singleton(const char* cls) { return NativeClass(cls).CallStatic<NativeObjectRef>("getInstance"); }
    static NativeObjectRef Activity() {
        return NativeClass(NativeRuntime::kPlayerClass).CallStatic<NativeObjectRef>("currentActivity");
    }
    // Returns without waiting, unlike InitialiseMediation: the caller has to call WaitIdle before
    // reading the proxy's record.
    std::shared_ptr<RecordingProxy> InitialiseManager() {
        auto callbacks = std::make_shared<RecordingProxy>(SdkClasses::kGameCallbacks);
        Singleton(SdkClasses::kSdkManager)
            ->Call("initialiseManager", {Activity(), callbacks, std::string("1.50.12"), std::string()});
        return callbacks;
    }
    std::shared_ptr<RecordingProxy> InitialiseMediation() {
        auto callbacks = std::make_shared<RecordingProxy>(SdkClasses::kMediationCallbacks);
        auto settings = NativeClass(NativeRuntime::kJsonObjectClass).New();
        Singleton(SdkClasses::kMediation)->Call("initialiseMediationSDK", {Activity(), callbacks, settings});
        EXPECT_TRUE(sdk->WaitIdle());
        return callbacks;
    }

    std::shared_ptr<EmbeddedSdk> sdk;
};

TEST_F(EmbeddedSdkTest, InitialisationAnswersThroughTheGameCallbacksOnTheSdkThread) {
    EmbeddedSdkOptions options;
    options.initString = "12|3|u-1|Co|7|DE|40|60|25|a=1|exp_a:2";
    options.trackingFractions = "25|a=1";
    options.experiments["exp_a"] = 2;
    // With this off, the variant asked for before the start is 0 although exp_a is set to 2 above;
    // the same object answers 2 once the manager has started.
    options.answersBeforeInit = false;
    // Its day data would follow the two records.
    options.puzzleMaster.enabled = false;
    Install(options);
    auto experiments = Singleton(SdkClasses::kExperimentManager);
    // Before the SDK has started it does not know the user's variants yet.
    EXPECT_EQ(experiments->Call<int32_t>("getChosenVariantForGame", {std::string("exp_a"), std::string()}), 0);

    auto callbacks = InitialiseManager();
    ASSERT_TRUE(sdk->WaitIdle());
    EXPECT_EQ(callbacks->Calls(), (std::vector<std::string>{"onTessaraSDKInitialized(12|3|u-1|Co|7|DE|40|60|25|a=1|exp_a:2)",
                                                            "onGameTrackingFractionsReceived(25|a=1)"}));
    for (auto id : callbacks->Threads()) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(experiments->Call<int32_t>("getChosenVariantForGame", {std::string("exp_a"), std::string()}), 2);
    EXPECT_EQ(experiments->Call<int32_t>("getChosenVariantForGame", {std::string("other"), std::string()}), 0);
    // Index 1, because getInstance and currentActivity leave no entry: entry 0 is the early
    // getChosenVariantForGame, entry 1 this call. Objects are recorded by class name in angle
    // brackets, and the empty last string as nothing after the comma.
    EXPECT_EQ(sdk->Calls().at(1), "SdkManager.initialiseManager(<android.app.Activity>, <com.ads.sdk.supplemental.GameCallbacks>, 1.50.12, )");
}

TEST_F(EmbeddedSdkTest, ALongSessionKeepsOnlyTheLatestCalls) {
    Install({});
    auto experiments = Singleton(SdkClasses::kExperimentManager);
    // More than twice the limit, so old entries have to be dropped well past one full round. Were
    // the limit 100, e0 to e206 would be made and e107 to e206 kept: the first kept number is made
    // minus the limit.
    const size_t made = 2 * EmbeddedSdk::kKeptCalls + 7;
    for (size_t i = 0; i < made; ++i)
        experiments->Call<int32_t>("getChosenVariantForGame", {std::string("e") + std::to_string(i), std::string()});
    const auto calls = sdk->Calls();
    ASSERT_EQ(calls.size(), EmbeddedSdk::kKeptCalls);
    EXPECT_EQ(calls.front(), "ExperimentManager.getChosenVariantForGame(e" + std::to_string(made - EmbeddedSdk::kKeptCalls) + ", )");
    EXPECT_EQ(calls.back(), "ExperimentManager.getChosenVariantForGame(e" + std::to_string(made - 1) + ", )");
}

// The shipped game's SDK keeps no record of its calls (each would hold the tracking batch it
// was handed, for as long as the game is played), yet its failure switches still fire.
TEST_F(EmbeddedSdkTest, WithoutAKeptRecordCallsLeaveNothingAndSwitchesStillFail) {
    EmbeddedSdkOptions options;
    options.keepCalls = false;
    options.failures["Runtimes.getRuntimeDataForGame"] = FailureKind::Android;
    Install(options);
    auto experiments = Singleton(SdkClasses::kExperimentManager);
    for (int i = 0; i < 50; ++i) experiments->Call<int32_t>("getChosenVariantForGame", {std::string("e"), std::string()});
    EXPECT_THROW(Singleton(SdkClasses::kRuntimes)->Call<std::string>("getRuntimeDataForGame", {std::string("a")}),
                 NativeException);
    EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(EmbeddedSdkTest, FailureSwitchesRaiseEitherKindAndMissingClassesAreNotFound) {
    EmbeddedSdkOptions options;
    // Keys are the class's short name, a dot and the method. A switch may sit on getInstance too:
    // for IapBridge the failure then comes while fetching the object, before any method is called
    // on it.
    options.failures["ExperimentManager.getChosenVariantForGame"] = FailureKind::Android;
    options.failures["Runtimes.getRuntimeDataForGame"] = FailureKind::Other;
    options.failures["IapBridge.getInstance"] = FailureKind::Android;
    options.missingClasses.insert(SdkClasses::kLeaderboard);
    Install(options);

    EXPECT_THROW(Singleton(SdkClasses::kExperimentManager)->Call<int32_t>("getChosenVariantForGame", {std::string("a"), std::string()}),
                 NativeException);
    // Handlers are tried in order, so an exception of the SDK's kind lands in the first and fails
    // the test, whether or not its type derives from std::runtime_error. EXPECT_THROW with
    // std::runtime_error alone could not rule that out.
    try {
        Singleton(SdkClasses::kRuntimes)->Call<std::string>("getRuntimeDataForGame", {std::string("a")});
        ADD_FAILURE() << "no failure";
    } catch (const NativeException&) {
        ADD_FAILURE() << "an 'other' failure must not look like one of the SDK's";
    } catch (const std::runtime_error&) {
    }
    EXPECT_THROW(Singleton(SdkClasses::kIapBridge), NativeException);
    EXPECT_THROW(Singleton(SdkClasses::kLeaderboard), NativeException);

    // nullopt lifts the switch on the running SDK, so the getInstance that threw above now returns
    // an object without a new Install.
    sdk->SetFailure("IapBridge.getInstance", std::nullopt);
    EXPECT_TRUE(Singleton(SdkClasses::kIapBridge));
}

TEST_F(EmbeddedSdkTest, AdvertsFillHaveNoFillOrFailToDisplay) {
    struct Case {
        AdFill fill;
        bool available;
        bool accepted;
        std::vector<std::string> afterShow;
    };
    const std::string revenue =
        "onAdRevenueReceived(rewarded_video, embedded_primary, EmbeddedNetwork, rewarded_video, embedded-rewarded, 0.01, "
        "USD, IN:EmbeddedNetwork:embedded-rewarded:rewarded_video:rewarded_video:embedded-creative, embedded-1.0)";
    // NoFill and Failure end in the same report but differ before it: with no fill the show call
    // returns false, yet still sends the report, while a failing advert is offered and accepted
    // and only then fails to display.
    const Case cases[] = {
        {AdFill::Fill,
         true,
         true,
         {"onVideoAdDisplayed()", revenue, "updateAdsPlacementAvailability(false, false)", "onVideoAdHidden(false)",
          "updateAdsPlacementAvailability(false, true)"}},
        {AdFill::NoFill, false, false, {"onVideoAdDisplayFailed()"}},
        {AdFill::Failure, true, true, {"onVideoAdDisplayFailed()"}},
    };
    for (const Case& c : cases) {
        EmbeddedSdkOptions options;
        // Interstitials have no fill in each case, which keeps the first availability flag false;
        // the second, for rewarded adverts, drops to false during the show and is true again after
        // the advert is hidden.
        options.ads.interstitial = AdFill::NoFill;
        options.ads.rewarded = c.fill;
        options.ads.grantReward = false;
        Install(options);
        auto callbacks = InitialiseMediation();
        auto mediation = Singleton(SdkClasses::kMediation);
        auto calls = callbacks->Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "onSdkInitialised()");
        EXPECT_EQ(mediation->Call<bool>("isRewardedVideoAdAvailable"), c.available);
        // Marks where the initialisation's reports end, so only what the show call caused is
        // compared. Calls returns a copy, so the list has to be fetched again after the wait.
        const size_t before = calls.size();
        EXPECT_EQ(mediation->Call<bool>("showRewardedVideoAd"), c.accepted);
        ASSERT_TRUE(sdk->WaitIdle());
        calls = callbacks->Calls();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()), c.afterShow);
    }
}

TEST_F(EmbeddedSdkTest, NothingShowsBeforeTheMediationIsReady) {
    Install({});
    auto mediation = Singleton(SdkClasses::kMediation);
    EXPECT_FALSE(mediation->Call<bool>("showInterstitialAd"));
    EXPECT_FALSE(mediation->Call<bool>("showBannerAd"));
    InitialiseMediation();
    EXPECT_TRUE(mediation->Call<bool>("showBannerAd"));
}

TEST_F(EmbeddedSdkTest, SettingsSectionConfiguresTheStandIn) {
    Engine::LogCapture log;
    auto settings = Platform::PlatformSettings::FromText(R"({"sdk": {
        "initString": "1|2|x", "experiments": {"e": 3, "bad": "x"}, "runtimes": {"r": "v"},
        "callbackLatencySeconds": -1, "failures": {"Mediation.showBannerAd": "android"},
        "ads": {"rewarded": "noFill", "interstitial": "sometimes", "close": "closedEarly",
                "mediationStart": "later", "mediationDelaySeconds": 4}}})");
    // A bad value costs only itself: it is logged under its dotted path and the default stands, so
    // "sometimes" gives Fill, "later" gives Prompt and -1 leaves the default latency. A bad
    // experiment is left out, while the good values beside it are kept.
    const auto options = EmbeddedSdkOptions::FromJson(settings.Section("sdk"));
    EXPECT_EQ(options.initString, "1|2|x");
    // The settings' experiments join the one the stand-in ships (the advert pass's).
    EXPECT_EQ(options.experiments, (std::map<std::string, int>{{"e", 3}, {"game_ad_pass", 1}}));
    EXPECT_EQ(options.runtimes.at("r"), "v");
    EXPECT_EQ(options.callbackLatencySeconds, EmbeddedSdkOptions{}.callbackLatencySeconds);
    EXPECT_EQ(options.failures.at("Mediation.showBannerAd"), FailureKind::Android);
    EXPECT_EQ(options.ads.rewarded, AdFill::NoFill);
    EXPECT_EQ(options.ads.interstitial, AdFill::Fill);
    EXPECT_EQ(options.ads.close, Platform::Sdk::AdClose::ClosedEarly);
    EXPECT_EQ(options.ads.mediationStart, Platform::Sdk::MediationStart::Prompt);
    EXPECT_EQ(options.ads.mediationDelaySeconds, 4.0);
    EXPECT_TRUE(log.Contains("sdk.ads.mediationStart", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("sdk.experiments.bad", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("sdk.ads.interstitial", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("sdk.callbackLatencySeconds", Engine::LogLevel::Warning));
}

}  // namespace
