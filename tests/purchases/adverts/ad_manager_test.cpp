#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/screen.h"
#include "purchases/adverts/advert_scene.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"

using namespace AdvertScene;
using Platform::Sdk::MediationStart;

namespace {

using AdManagerTest = AdvertSceneTest;

std::size_t WarningsAbout(const Engine::LogCapture& log, std::string_view text) {
    std::size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace

// The start goes on once the mediation reports itself initialised, and the banner and rewarded
// components start with it: the rewarded one hears the loaded advert.
TEST_F(AdManagerTest, TheStartWaitsForTheMediationAndStartsTheComponents) {
    Build();
    ads->Init([this] { ++started; });
    EXPECT_EQ(started, 0) << "the start went on before the mediation reported";
    Frames(0.5);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(rewarded->IsInitialised());
    EXPECT_TRUE(banner->IsListening());
    EXPECT_EQ(interstitial->inits, 1);
    EXPECT_TRUE(ads->IsInterstitialAdActive());
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
    EXPECT_TRUE(bubbles->IsRewardedAdAvailable());
    // Each later report of the mediation starts nothing twice.
    Orvyn::TessaraSdk::Mediation::AdsNativeCallbacks::Instance().HandleMediationSdkInitialised();
    Frames(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(interstitial->inits, 1);
}

// Without an interstitial component an interstitial request fails at once, so the road that
// asked for it (the out-of-energy popup) goes on.
TEST_F(AdManagerTest, WithoutAnInterstitialComponentARequestFailsAtOnce) {
    withInterstitial = false;
    Build();
    StartAdverts();
    int failed = 0;
    ads->ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType::OUT_OF_ENERGY_IT, nullptr, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ads->IsInterstitialAdActive());
    EXPECT_FALSE(ads->IsInterstitialAdAvailable());
}

// A mediation that does not report within 10 s of real time: the start goes on without adverts
// with one warning line, even while the game clock stands still; a report that comes later
// still starts the components, and the start is not run twice.
TEST_F(AdManagerTest, AMediationThatDoesNotReportLetsTheStartGoOnAfterTenSeconds) {
    struct Case {
        MediationStart start;
        const char* name;
    };
    for (const Case c : {Case{MediationStart::Never, "never"}, Case{MediationStart::Delayed, "delayed"}}) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        auto options = Quick();
        options.ads.mediationStart = c.start;
        // Far beyond the frames below, which do not wait for the stand-in.
        options.ads.mediationDelaySeconds = 1.5;
        Engine::LogCapture log;
        Build(options);
        started = 0;
        ads->Init([this] { ++started; });
        Engine::Time::SetTimeScale(0);
        RacingFrames(9.8);
        EXPECT_EQ(started, 0);
        RacingFrames(0.4);
        EXPECT_EQ(started, 1) << "the start still waits for the mediation";
        EXPECT_EQ(WarningsAbout(log, "[AdManager]"), 1u);
        EXPECT_FALSE(rewarded->IsInitialised());
        EXPECT_FALSE(ads->IsRewardedAdAvailable());
        Engine::Time::SetTimeScale(1);

        if (c.start == MediationStart::Never) {
            // The report arrives all the same, as from a mediation that took its time.
            Orvyn::TessaraSdk::Mediation::AdsNativeCallbacks::Instance().HandleMediationSdkInitialised();
            Frames(0.2);
        } else {
            Frames(2.0);
            EXPECT_TRUE(ads->IsRewardedAdAvailable()) << "the late mediation's advert was not heard";
        }
        EXPECT_TRUE(rewarded->IsInitialised());
        EXPECT_TRUE(banner->IsListening());
        EXPECT_EQ(started, 1);
        EXPECT_EQ(WarningsAbout(log, "[AdManager]"), 1u);
    }
}

// The banner's height in screen pixels follows the permission fixed at the start: 150 on a
// 1920-pixel screen while it holds, 0 otherwise, and advert removal bought later in the run
// does not change it.
TEST_F(AdManagerTest, TheBannerHeightIsFixedAtTheStart) {
    struct Case {
        bool allowed;
        bool removed;
        float height;
    };
    for (const Case c : {Case{true, false, 150.0f}, Case{false, false, 0.0f}, Case{true, true, 0.0f}}) {
        FreshProcess();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Build();
        Engine::Screen::SetResolution(1080, 1920);
        rules->bannerAllowed = c.allowed;
        rules->removalBought = c.removed;
        EXPECT_EQ(ads->GetBannerAdHeight(), 0.0f) << "before the start";
        StartAdverts();
        EXPECT_EQ(ads->GetBannerAdHeight(), c.height) << c.allowed << c.removed;
        EXPECT_EQ(Orvyn::UI::BannerAdHeight(), c.height);
        rules->removalBought = true;
        EXPECT_EQ(ads->GetBannerAdHeight(), c.height) << "the permission changed during the run";
    }
}

// With advert removal bought the banner listens to nothing and is never shown, while hiding
// still reaches the SDK; a banner the SDK loaded is reported loaded, then shown.
TEST_F(AdManagerTest, TheBannerShowsOnlyWhileAllowedAndAlwaysHides) {
    Build();
    rules->removalBought = true;
    StartAdverts();
    EXPECT_FALSE(banner->IsListening());
    sdk->ClearCalls();
    ads->ShowBannerAd();
    ads->StopBannerAd();
    Frames(0.2);
    EXPECT_TRUE(CallsOf("Mediation.showBannerAd").empty());
    EXPECT_EQ(CallsOf("Mediation.hideBannerAd"), std::vector<std::string>{"Mediation.hideBannerAd()"});

    FreshProcess();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    Build();
    StartAdverts();
    ASSERT_TRUE(banner->IsListening());
    analytics->lines.clear();
    ads->ShowBannerAd();
    Frames(0.3);
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{"ga Loaded Banner ", "ga Show Banner "}));
}
