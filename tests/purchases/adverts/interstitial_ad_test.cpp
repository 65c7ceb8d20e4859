// The interstitial advert over the SDK stand-in: its rules in both text forms, the four
// moments gated by them, the real-time pauses, the advert break and the tutorial's refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/formats/common_reward_parser.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "purchases/adverts/ad_break_popup.h"
#include "purchases/adverts/advert_scene.h"
#include "purchases/adverts/adverts_prefabs.h"
#include "purchases/adverts/interstitial_ad.h"
#include "purchases/adverts/interstitial_ad_sdk_runtime_config.h"
#include "ui/guards/i_tutorial_manager.h"

using namespace AdvertScene;
using Ad::InterstitialAdSdkRuntimeConfig;
using Orvyn::CoreGame::AdBreakPopup;
using Orvyn::CoreGame::InterstitialAdPlaceType;

namespace {

constexpr const char* kKey = "game_it_ads_cd";

// Both text forms, and what each gives.
TEST(InterstitialAdSdkRuntimeConfigTest, ReadsBothTextForms) {
    struct Case {
        const char* text;
        bool parses;
        bool triggerMeta;
        int unlockLevel;
        int betweenAds;
    };
    const std::vector<Case> cases{
        {R"({"triggerMeta": true, "unlockLevel": 5})", true, true, 5, 0},
        {R"({"TRIGGERMETA": true, "delayInSecondsBetweenInterstitialAds": 40})", true, true, 0, 40},
        {R"({"game_it_ads_cd": {"triggerMeta": true, "unlockLevel": 2}})", true, true, 2, 0},
        {R"({"unlockLevel": "five", "triggerMeta": 1})", false, false, 0, 0},
        {R"({"other": 1})", false, false, 0, 0},
        {"triggerMeta=true:unlockLevel=5", true, true, 5, 0},
        {" triggerMeta = true :: =3 : unlockLevel= : delayInSecondsBetweenInterstitialAds = 7 ", true, true, 0, 7},
        {"unlockLevel=x:triggerMeta=maybe:delayInSecondsBetweenInterstitialAds=12", true, false, 0, 12},
        {"no entries here", false, false, 0, 0},
        {"=true:triggerMeta=", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto data = InterstitialAdSdkRuntimeConfig::Parse(c.text);
        ASSERT_EQ(data.has_value(), c.parses);
        if (!data) continue;
        const Ad::InterstitialControllerConfigData rules = data->ToConfigData();
        EXPECT_EQ(rules.triggerMeta, c.triggerMeta);
        EXPECT_EQ(rules.unlockLevel, c.unlockLevel);
        EXPECT_EQ(rules.delayBetweenInterstitialAds, c.betweenAds);
        EXPECT_EQ(rules.daysToWaitForInterstitial, 0) << "an absent value is 0";
    }
}

// The reward is the first valid token, split by '#' and else by '*'.
TEST(InterstitialAdSdkRuntimeConfigTest, TheBreaksRewardIsTheFirstValidToken) {
    InterstitialAdSdkRuntimeConfig config;
    config.rewardParser = [](std::string_view text, char separator) {
        return Orvyn::CoreGame::CommonRewardParser::ParseRewardStringToList(text, separator, true);
    };
    const auto hash = config.FirstReward("1.1_5#1.1_7");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->quantity, 5);
    const auto star = config.FirstReward("1.1_3*1.1_9");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->quantity, 3);
    EXPECT_FALSE(config.FirstReward("1.1_0"));
    EXPECT_FALSE(config.FirstReward("99.99_4")) << "an unknown id is Default";
}

struct LevelSource : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::Foundation::ICoreGameLevelSource {
    std::int32_t level = 5;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};
struct Tutorials : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::ITutorialManager {
    bool active = false;
    bool IsAnyTutorialActive() const override { return active; }
};
// The flights of the advert break's reward; the first icon lands at once.
struct Flights : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::Persistence::IFxItemFactory {
    std::vector<std::string> ids;
    void PlayRewardCollectionAnimation(const std::string&, Engine::Transform*, std::function<void()>) override {}
    void PlayCurrencyCollectAnimation(const std::string& id, Engine::Vector3, int, float, std::function<void()> first,
                                      std::function<void()>) override {
        ids.push_back(id);
        if (first) first();
    }
};

class InterstitialAdTest : public AdvertSceneTest {
protected:
    Ad::InterstitialAd* it = nullptr;
    LevelSource* levels = nullptr;
    Tutorials* tutorials = nullptr;
    Flights* flights = nullptr;
    AdBreakPopup* popup = nullptr;
    int completed = 0, failed = 0;

    InterstitialAdTest() { withInterstitial = false; }

    void AddToScene(Engine::GameObject* adverts) override {
        it = adverts->AddComponent<Ad::InterstitialAd>();
        it->_sdkRuntimeConfig.rewardParser = [](std::string_view text, char separator) {
            return Orvyn::CoreGame::CommonRewardParser::ParseRewardStringToList(text, separator, true);
        };
        levels = adverts->AddComponent<LevelSource>();
        tutorials = adverts->AddComponent<Tutorials>();
        flights = adverts->AddComponent<Flights>();
        adverts->AddComponent<Orvyn::Foundation::TimeHandler>()->CalendarDayCount = 1;
        popup = Ad::AdvertsPrefabs::BuildAdBreakPopup(nullptr);
    }
    void BuildWithRules(const std::string& rules) {
        auto options = Quick();
        options.runtimes[kKey] = rules;
        Build(options);
        StartAdverts();
    }
    void Ask(InterstitialAdPlaceType place) {
        ads->ShowInterstitialAd(
            place, [this] { ++completed; }, [this] { ++failed; });
    }
    std::size_t Shown() const { return analytics->Starting("interstitial close").size(); }
};

// Each moment shows an interstitial only when its trigger is on; the SDK's advert closes and
// the caller's completed action runs once, though the stand-in reports nothing more.
TEST_F(InterstitialAdTest, EachMomentIsGatedByItsTrigger) {
    BuildWithRules("triggerMeta=true:triggerOrderServe=false:triggerOutOfEnergy=true:triggerLevelComplete=false");
    Frames(0.2);
    ASSERT_TRUE(ads->IsInterstitialAdAvailable()) << "the stand-in's interstitial did not load";
    const struct {
        InterstitialAdPlaceType place;
        bool shows;
    } moments[] = {{InterstitialAdPlaceType::META_IT, true},
                   {InterstitialAdPlaceType::ORDER_SERVE_IT, false},
                   {InterstitialAdPlaceType::OUT_OF_ENERGY_IT, true},
                   {InterstitialAdPlaceType::ON_LEVEL_COMPLETE_IT, false},
                   {InterstitialAdPlaceType::None, false}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(Ad::InterstitialAdPlaceTypeName(moment.place));
        completed = failed = 0;
        const std::size_t before = Shown();
        Ask(moment.place);
        Frames(0.5);
        EXPECT_EQ(completed, moment.shows ? 1 : 0);
        EXPECT_EQ(failed, moment.shows ? 0 : 1);
        EXPECT_EQ(Shown() - before, moment.shows ? 1u : 0u);
    }
}

// Below the unlock level, with advert removal bought, or without rules, every moment fails.
TEST_F(InterstitialAdTest, TheUnlockLevelRemovalAndMissingRulesSwitchItOff) {
    BuildWithRules("triggerMeta=true:unlockLevel=6");
    Frames(0.2);
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 1) << "level 5 is below the unlock level 6";
    levels->level = 6;
    rules->removalBought = true;
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 2) << "the removal of adverts was bought";
    EXPECT_EQ(Shown(), 0u);
}

// Without runtime data (not even the stand-in's sample) the rules stay unread and are asked for
// again at the next use.
TEST_F(InterstitialAdTest, WithoutRuntimeDataEveryMomentFails) {
    auto options = Quick();
    options.runtimes.clear();
    Build(options);
    StartAdverts();
    Frames(0.2);
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(it->_sdkRuntimeConfig.IsInitialized());
}

// The pauses run in real time: a game slowed to a tenth does not stretch them.
TEST_F(InterstitialAdTest, ThePausesRunInRealTimeWhateverTheTimeScale) {
    Engine::Time::SetTimeScale(0.1f);
    BuildWithRules(
        "triggerMeta=true:delayInSecondsBeforeSessionFirstInterstitial=2:delayInSecondsBetweenInterstitialAds=3:"
        "delayInSecondsBetweenRewardedVideoAndInterstitial=1");
    Frames(1.2);
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 1) << "the run's first pause of 2 s is not over";
    Frames(0.6);
    Ask(InterstitialAdPlaceType::META_IT);
    Frames(0.3);
    EXPECT_EQ(completed, 1);
    // The finished interstitial started the 3 s pause.
    Frames(2.0);
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 2);
    Frames(1.2);
    Ask(InterstitialAdPlaceType::META_IT);
    Frames(0.3);
    EXPECT_EQ(completed, 2);
    // A closed rewarded advert starts the 1 s pause.
    it->OnRewardedAdShow();
    Ask(InterstitialAdPlaceType::META_IT);
    EXPECT_EQ(failed, 3);
    Frames(1.2);
    Ask(InterstitialAdPlaceType::META_IT);
    Frames(0.3);
    EXPECT_EQ(completed, 3);
    Engine::Time::SetTimeScale(1.0f);
}

// With a reward the break popup opens, the SDK is asked a second later, and the closed advert
// flies the reward and closes the popup.
TEST_F(InterstitialAdTest, TheAdvertBreakWaitsOneSecondAndPaysItsReward) {
    BuildWithRules("triggerOrderServe=true:rewards=1.1_5");
    Frames(0.2);
    Ask(InterstitialAdPlaceType::ORDER_SERVE_IT);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->_rewardText->text(), "x5");
    Frames(0.8);
    EXPECT_EQ(completed, 0) << "the SDK was asked before the break's second";
    Frames(0.6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flights->ids.size(), 1u);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the first icon's landing closes the popup";
    EXPECT_FALSE(popup->_rewardData) << "the reward is paid once";
}

// The mend: a request while a tutorial runs shows nothing and runs its failure action, so the
// out-of-energy road goes on to the energy popup.
TEST_F(InterstitialAdTest, ARequestDuringATutorialFailsWithoutAnAdvert) {
    BuildWithRules("triggerOutOfEnergy=true");
    Frames(0.2);
    tutorials->active = true;
    Ask(InterstitialAdPlaceType::OUT_OF_ENERGY_IT);
    Frames(0.5);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Shown(), 0u);
}

}  // namespace

// A negative wait or level reads as 0 and a break's reward past 100,000 gives none, each with
// one warning; the rules' other values apply as sent.
TEST_F(InterstitialAdTest, ANegativeWaitOrAHugeRewardIsRefusedWithOneWarningEach) {
    Engine::LogCapture log;
    BuildWithRules(
        "triggerMeta=true:unlockLevel=3:delayInSecondsBetweenInterstitialAds=-5:daysToWaitForInterstitial=-1:"
        "delayInSecondsBeforeSessionFirstInterstitial=30:rewards=1.1_1000000000");
    const Orvyn::CoreGame::Plugin::Ad::InterstitialControllerConfigData& sent = it->_sdkRuntimeConfig.ConfigData(*it);
    EXPECT_EQ(sent.unlockLevel, 3);
    EXPECT_EQ(sent.delayBeforeSessionFirstInterstitial, 30);
    EXPECT_EQ(sent.delayBetweenInterstitialAds, 0);
    EXPECT_EQ(sent.daysToWaitForInterstitial, 0);
    EXPECT_FALSE(it->_sdkRuntimeConfig.AdRewardData(*it).has_value());
    std::vector<std::string> warnings;
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.starts_with("[InterstitialAdSdkRuntimeConfig]"))
            warnings.push_back(entry.message);
    const std::vector<std::string> expected = {
        "[InterstitialAdSdkRuntimeConfig] daysToWaitForInterstitial is -1 (below 0)",
        "[InterstitialAdSdkRuntimeConfig] delayInSecondsBetweenInterstitialAds is -5 (below 0)",
        "[InterstitialAdSdkRuntimeConfig] the advert break's reward gives 1000000000",
    };
    ASSERT_EQ(warnings.size(), expected.size()) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(warnings[i].starts_with(expected[i])) << warnings[i];
}
