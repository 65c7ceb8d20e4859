// The SDK stand-in's adverts in a desktop session: drawn over the game for the player to close,
// the banner as a strip along the bottom of the screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "platform/sdk/advert_screen.h"
#include "platform/sdk/banner_strip.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"
#include "recording_proxy.h"

namespace {

using namespace Platform::Sdk;
using Lines = std::vector<std::string>;

class DrawnAdvertsTest : public ::testing::Test {
protected:
    static constexpr double kPlaySeconds = 3;

    void SetUp() override {
        Engine::ResetEngine();
        Engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        Platform::Services::Reset();
        Engine::ResetEngine();
        Engine::Screen::Reset();
    }

    void Start(EmbeddedSdkOptions options = {}, bool windowed = true) {
        options.windowed = windowed;
        options.callbackLatencySeconds = 0;
        options.ads.loadSeconds = 0;
        options.ads.playSeconds = kPlaySeconds;
        sdk = std::make_shared<EmbeddedSdk>(std::move(options));
        Platform::Services::SetSdk(sdk);
        callbacks = std::make_shared<RecordingProxy>(SdkClasses::kMediationCallbacks);
        auto activity = NativeClass(NativeRuntime::kPlayerClass).CallStatic<NativeObjectRef>("currentActivity");
        auto settings = NativeClass(NativeRuntime::kJsonObjectClass).New();
        Mediation()->Call("initialiseMediationSDK", {activity, callbacks, settings});
        ASSERT_TRUE(sdk->WaitIdle());
    }
    static NativeObjectRef Mediation() {
        return NativeClass(SdkClasses::kMediation).CallStatic<NativeObjectRef>("getInstance");
    }
    // Frames of the virtual clock, the SDK's thread idle before each.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            sdk->WaitIdle();
            Engine::Step(0.1);
        }
        sdk->WaitIdle();
    }
    // The reports since the last look, the placement availability left out.
    Lines Reports() {
        Lines all = callbacks->Calls(), fresh;
        for (size_t i = seen; i < all.size(); ++i)
            if (!all[i].starts_with("updateAdsPlacement") && !all[i].starts_with("onAdRevenue"))
                fresh.push_back(all[i]);
        seen = all.size();
        return fresh;
    }
    static bool Drawn(const Engine::Button* button) { return button && button->gameObject()->activeInHierarchy(); }
    static float HeightOf(const Engine::Component* component) {
        const auto corners = static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners();
        return corners[2].y - corners[0].y;
    }

    std::shared_ptr<EmbeddedSdk> sdk;
    std::shared_ptr<RecordingProxy> callbacks;
    size_t seen = 0;
};

// The countdown runs on real time (a paused game does not hold the advert), the close button
// takes the skip button's place when it ends, and what the player pressed decides the reward.
TEST_F(DrawnAdvertsTest, TheRewardedAdvertCountsDownAndThePlayersCloseDecidesTheReward) {
    struct Case {
        const char* name;
        double watchSeconds;
        bool closeAtEnd;
        Lines reports;
    };
    const Case cases[] = {
        {"watched to its end", kPlaySeconds + 0.2, true, {"onVideoAdHidden(true)"}},
        {"skipped halfway", 1.5, false, {"onVideoAdHidden(false)"}},
        {"skipped at once", 0, false, {"onVideoAdHidden(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Engine::Time::SetTimeScale(0);
        Reports();
        ASSERT_TRUE(Mediation()->Call<bool>("showRewardedVideoAd"));
        Seconds(0.1);
        AdvertScreen* screen = AdvertScreen::Current();
        ASSERT_NE(screen, nullptr) << "no advert drawn";
        EXPECT_EQ(Reports(), Lines{"onVideoAdDisplayed()"});
        EXPECT_EQ(screen->titleText->text(), "Rewarded video advert");
        EXPECT_EQ(screen->countdownText->text(), "Reward in 3 s");
        EXPECT_TRUE(Drawn(screen->skipButton));
        EXPECT_FALSE(Drawn(screen->closeButton));
        EXPECT_FALSE(Mediation()->Call<bool>("isRewardedVideoAdAvailable")) << "the advert is on the screen";

        Seconds(c.watchSeconds);
        ASSERT_EQ(AdvertScreen::Current(), screen);
        EXPECT_EQ(Reports(), Lines{}) << "nothing closes the advert but the player";
        EXPECT_EQ(Drawn(screen->closeButton), c.closeAtEnd);
        EXPECT_EQ(Drawn(screen->skipButton), !c.closeAtEnd);
        if (c.closeAtEnd) {
            EXPECT_EQ(screen->countdownText->text(), "Reward earned: close the advert");
            screen->closeButton->Press();
        } else {
            EXPECT_EQ(screen->SecondsLeft(), static_cast<int>(kPlaySeconds - c.watchSeconds + 0.999));
            screen->skipButton->Press();
        }
        EXPECT_EQ(AdvertScreen::Current(), nullptr);
        Seconds(0.1);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_TRUE(Mediation()->Call<bool>("isRewardedVideoAdAvailable")) << "the next advert loads";
        Engine::Time::SetTimeScale(1);
        Platform::Services::Reset();
    }
}

// The settings still say what the player cannot: a hidden report sent twice, or none at all
// (the format stays busy). Headless, the settings alone decide, and nothing is drawn.
TEST_F(DrawnAdvertsTest, TheSettingsStillShapeTheReportsAndHeadlessRunsDrawNothing) {
    struct Case {
        AdClose close;
        bool windowed;
        Lines reports;
        bool availableAfter;
    };
    const Case cases[] = {
        {AdClose::DuplicateHidden, true, {"onInterstitialAdHidden()", "onInterstitialAdHidden()"}, true},
        {AdClose::NeverHidden, true, {}, false},
        // The stand-in's thread closes it after its play time on the wall clock.
        {AdClose::Watched, false, {"onInterstitialAdDisplayed()", "onInterstitialAdHidden()"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.close));
        EmbeddedSdkOptions options;
        options.ads.close = c.close;
        Start(options, c.windowed);
        Reports();
        ASSERT_TRUE(Mediation()->Call<bool>("showInterstitialAd"));
        Seconds(0.1);
        AdvertScreen* screen = AdvertScreen::Current();
        if (c.windowed) {
            EXPECT_EQ(Reports(), Lines{"onInterstitialAdDisplayed()"});
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->titleText->text(), "Advert");
            EXPECT_EQ(screen->countdownText->text(), "The advert ends in 3 s");
            Seconds(kPlaySeconds);
            EXPECT_EQ(screen->countdownText->text(), "The advert is over");
            screen->closeButton->Press();
        } else {
            EXPECT_EQ(screen, nullptr);
            Seconds(kPlaySeconds + 0.2);
        }
        Seconds(0.1);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(Mediation()->Call<bool>("isInterstitialAdAvailable"), c.availableAfter);
        Platform::Services::Reset();
    }
}

// A press after the SDK went away only closes the advert.
TEST_F(DrawnAdvertsTest, AnAdvertOutlivingItsSdkClosesQuietly) {
    Start();
    ASSERT_TRUE(Mediation()->Call<bool>("showRewardedVideoAd"));
    Seconds(0.1);
    AdvertScreen* screen = AdvertScreen::Current();
    ASSERT_NE(screen, nullptr);
    Platform::Services::Reset();
    sdk.reset();
    screen->skipButton->Press();
    EXPECT_EQ(AdvertScreen::Current(), nullptr);
    Engine::StepFrames(2);
}

// The strip is the height the game keeps free, 150 pixels of a 1920-pixel-high screen, follows
// a resized window, and goes with the banner; headless, no strip is drawn.
TEST_F(DrawnAdvertsTest, TheBannerIsAStripAtTheBottomOfTheHeightTheGameKeepsFree) {
    Start();
    ASSERT_TRUE(Mediation()->Call<bool>("showBannerAd"));
    Seconds(0.1);
    BannerStrip* strip = BannerStrip::Current();
    ASSERT_NE(strip, nullptr);
    auto* band = strip->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(HeightOf(band), 150);
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(band)->GetWorldCorners()[0].y, 0) << "at the bottom";
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(band)->GetWorldCorners()[2].x, 1080) << "the screen's width";

    Engine::Screen::SetSize(540, 960);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(HeightOf(band), 75);
    ASSERT_TRUE(Mediation()->Call<bool>("showBannerAd"));
    Seconds(0.1);
    EXPECT_EQ(BannerStrip::Current(), strip) << "shown once";

    Mediation()->Call<bool>("hideBannerAd");
    Seconds(0.1);
    EXPECT_EQ(BannerStrip::Current(), nullptr);

    Platform::Services::Reset();
    Start({}, false);
    ASSERT_TRUE(Mediation()->Call<bool>("showBannerAd"));
    Seconds(0.1);
    EXPECT_EQ(BannerStrip::Current(), nullptr);
}

}  // namespace
