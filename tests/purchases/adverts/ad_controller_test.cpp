#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/time/clock.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "foundation/time/utility.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "purchases/adverts/ad_controller.h"
#include "purchases/adverts/ad_controller_config.h"
#include "purchases/adverts/ad_grant_condition_config.h"
#include "purchases/adverts/banner_ad_controller_config.h"
#include "support/source_folders.h"
#include "ui/sound/library_scene.h"

namespace {

using Orvyn::AdController;
using Orvyn::BannerAdControllerConfig;
using Orvyn::NonPayingUserAdControllerConfig;
using Orvyn::PayingUserAdControllerConfig;
using Orvyn::CoreGame::AdLocation;
using Orvyn::KestrunFramework::CustomBehaviour;

// The rest of the game as the controller asks it: whether an advert is loaded, the lifetime
// purchase count and the main board's level.
struct GameStandIn : CustomBehaviour,
                     Orvyn::CoreGame::IEconomyAdverts,
                     Orvyn::Persistence::IAnalyticsIapCount,
                     Orvyn::Foundation::ICoreGameLevelSource {
    // The defaults describe a non-payer on level 1 with an advert loaded.
    bool loaded = true;
    std::int32_t purchases = 0;
    std::int32_t level = 1;
    bool IsRewardedAdAvailable() const override { return loaded; }
    // Neither callback is called, so a test reports a finished advert by calling the controller's
    // OnAdWatched itself.
    void ShowRewardAd(Orvyn::CoreGame::RewardAdPlaceType, std::function<void()>, std::function<void()>) override {}
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType, std::function<void()>,
                            std::function<void()>) override {}
    // This zero is not the quota under test; tests ask the controller for that.
    std::int32_t GetRemainingAdCount(AdLocation) const override { return 0; }
    void OnAdWatched(AdLocation) override {}
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};

// Non-payers: days 1-3 three energy adverts an hour and two flash-sale adverts a day; days
// 4-7 five energy adverts an hour. Payers: one energy advert an hour.
constexpr const char* kNonPaying =
    R"({"adConfigDatas":[)"
    R"({"dayRange":{"min":1,"max":3},"adDataList":[{"adLocation":2,"AdCount":3,"TimePeriodInMin":60},)"
    R"({"adLocation":4,"AdCount":2,"TimePeriodInMin":1440}]},)"
    R"({"dayRange":{"min":4,"max":7},"adDataList":[{"adLocation":2,"AdCount":5,"TimePeriodInMin":60}]}]})";
// One row with the energy location only, so a payer has no flash-sale row on any day.
constexpr const char* kPaying =
    R"({"adConfigDatas":[{"dayRange":{"min":1,"max":100},"adDataList":[{"adLocation":2,"AdCount":1,"TimePeriodInMin":60}]}]})";

// A main scene with the controller, its three configurations given their values, the time
// handler's calendar and the stand-in; the game clock anchored and run by a fake clock. A new
// run builds everything afresh over the same preferences.
class AdControllerTest : public UiSceneTest {
protected:
    std::unique_ptr<Engine::ScopedClock> clock;
    // These four pointers belong to the scene of the current run. Run destroys that scene and sets
    // them again, so a copy taken before it must not be used afterwards.
    AdController* controller = nullptr;
    GameStandIn* game = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;
    BannerAdControllerConfig* banner = nullptr;
    // Inputs of the next Run, kept outside the scene so that they outlast it. Changing them does
    // nothing to the run in progress.
    std::int32_t day = 1;
    std::int32_t purchases = 0;
    std::string nonPaying = kNonPaying;

    void SetUp() override {
        UiSceneTest::SetUp();
        // The fake clock goes in before the game clock is anchored, or the anchor would be taken
        // from real time.
        clock = std::make_unique<Engine::ScopedClock>();
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2026, 3, 2, 9, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        Run();
    }
    void TearDown() override {
        // The timer's state is static and would otherwise carry over into the next test.
        Orvyn::Foundation::CustomeTimer::Reset();
        clock.reset();
        UiSceneTest::TearDown();
    }
    void Run() {
        // The previous run's scene goes; the preferences stay.
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        BuildScene([this] {
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            time->CalendarDayCount = day;
            game = services->AddComponent<GameStandIn>();
            game->purchases = purchases;
            services->AddComponent<NonPayingUserAdControllerConfig>()->Init(nonPaying);
            services->AddComponent<PayingUserAdControllerConfig>()->Init(kPaying);
            banner = services->AddComponent<BannerAdControllerConfig>();
            controller = services->AddComponent<AdController>();
        });
        // Comes after the whole scene is built, when the day, the purchase count and both tables
        // are in place for the controller to pick its rows from.
        controller->Init();
    }
    void Minutes(double minutes) { clock->Fake().Advance(Engine::TimeSpan::FromMinutes(minutes)); }
    static nlohmann::json Saved() {
        // With nothing saved the text "null" parses to a JSON null, so a check with contains fails
        // cleanly where parsing an empty text would throw.
        return nlohmann::json::parse(Engine::PlayerPrefs::GetString(AdController::kAdDataPlayerPrefKey, "null"));
    }
};

TEST_F(AdControllerTest, ThreeWatchedAdvertsCloseTheWindowAndAnHourLaterThreeAreOfferedAgain) {
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(controller->IsAdAvailable(AdLocation::EnergyPopup)) << "advert " << i;
        controller->OnAdWatched(AdLocation::EnergyPopup);
    }
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::EnergyPopup));
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 0);
    // Asking is enough to open a window: this question is why two records are saved below,
    // although no flash-sale advert was watched.
    EXPECT_TRUE(controller->IsAdAvailable(AdLocation::FlashSale)) << "each location has a window of its own";

    // The saved record, read back by the next run within the window.
    Minutes(59);
    const nlohmann::json saved = Saved();
    ASSERT_TRUE(saved.contains("adPlayerDatas")) << saved.dump();
    ASSERT_EQ(saved["adPlayerDatas"].size(), 2u) << saved.dump();
    EXPECT_EQ(saved["adPlayerDatas"][0]["adLocation"], 2);
    EXPECT_EQ(saved["adPlayerDatas"][0]["remainingAdCount"], 0);
    // The record keeps the moment the window opened, in seconds, and not the time left, so a later
    // run can measure the window against its own clock.
    EXPECT_EQ(
        saved["adPlayerDatas"][0]["startTime"].get<double>(),
        Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::DateTime(2026, 3, 2, 9, 0, 0, Engine::DateTimeKind::Utc)));
    // The clock is not part of the scene and stays at 59 minutes, one short of the refill.
    Run();
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::EnergyPopup)) << "a restart must not refill the window";
    // An advert that ends after the last one of the window was used shows no negative count.
    controller->OnAdWatched(AdLocation::EnergyPopup);
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 0);

    // 59 and 1 make exactly 60 minutes, and the window is already over at that point. The advert
    // reported at minute 59 did not move its start, or the refill would still be an hour away.
    Minutes(1);
    EXPECT_TRUE(controller->IsAdAvailable(AdLocation::EnergyPopup));
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 3);
}

TEST_F(AdControllerTest, NoLoadedAdvertOffersNothingAndOpensNoWindow) {
    game->loaded = false;
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::EnergyPopup));
    // A window opened now would run down while there was nothing to watch.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdController::kAdDataPlayerPrefKey));
    // A location without a row has no adverts, loaded or not; watching one there changes nothing.
    game->loaded = true;
    // The row for day 1 holds locations 2 and 4 only, so this one has no allowance to draw on.
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::HotPlate));
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::HotPlate), 0);
    controller->OnAdWatched(AdLocation::HotPlate);
    EXPECT_TRUE(controller->PlayerData().adPlayerDatas.empty());
}

TEST_F(AdControllerTest, APurchaseDuringARunKeepsTheNonPayingRowsUntilTheNextRun) {
    game->purchases = 1;
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 3);
    EXPECT_TRUE(controller->IsAdAvailable(AdLocation::FlashSale));
    purchases = 1;
    Run();
    // The window opened as a non-payer runs on; the payers' table has no flash sale.
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 3);
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::FlashSale));
    Minutes(60);
    // The 3 came from the window saved by the first run; once its hour is over the count is taken
    // from the payers' row, which allows 1.
    EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), 1) << "the refill takes the payers' count";
}

TEST_F(AdControllerTest, TheRowOfTheCalendarDayIsTheFirstThatHoldsItElseTheLast) {
    struct Case {
        std::int32_t day;
        std::int32_t energyAdverts;
    };
    // Both ends of a range belong to it: days 1 and 3 fall in the first row, 4 and 7 in the
    // second. Day 400 is in neither and takes the last row, hence 5.
    for (const Case& c : {Case{1, 3}, Case{3, 3}, Case{4, 5}, Case{7, 5}, Case{400, 5}}) {
        day = c.day;
        // A window saved by an earlier case would keep its old count: day 4 would still show the 3
        // left from day 3.
        Engine::PlayerPrefs::DeleteAll();
        Run();
        EXPECT_EQ(controller->GetRemainingAdCount(AdLocation::EnergyPopup), c.energyAdverts) << "day " << c.day;
    }
    // A table without rows gives none.
    nonPaying = R"({"adConfigDatas":[]})";
    Run();
    EXPECT_TRUE(controller->adDatas.empty());
    EXPECT_FALSE(controller->IsAdAvailable(AdLocation::EnergyPopup));
}

// Banners with the session-wise rule (level 5, session 2) from the third session once the main
// board is at level 6; the day-wise rule from the day after showAfterDay, for payers only when
// allowed; nothing while the table is switched off.
TEST_F(AdControllerTest, TheBannerRunsFromTheSessionAndLevelOrTheDayItsRulesSay) {
    // The day rule in this table would allow a banner from day 1, for payers too. The cases on day
    // 9 that expect none therefore show that an enabled session rule decides alone.
    constexpr const char* kSessionWise =
        R"({"isEnable":true,"sessionWiseAd":{"sessionWiseAdEnable":true,"levelNumber":5,"sessionNumber":2},)"
        R"("dayWiseAd":{"isDayWiseAdEnable":true,"showAfterDay":0,"enableForPayingUser":true}})";
    // There is no session part here, which leaves that rule off and the decision to the day.
    constexpr const char* kDayWise =
        R"({"isEnable":true,"dayWiseAd":{"isDayWiseAdEnable":true,"showAfterDay":2,"enableForPayingUser":false}})";
    constexpr const char* kOff =
        R"({"isEnable":false,"dayWiseAd":{"isDayWiseAdEnable":true,"showAfterDay":0,"enableForPayingUser":true}})";
    struct Case {
        const char* rules;
        std::int32_t level, session, day, purchases;
        bool shown;
    };
    // The limits themselves are not enough. With level 5 and session 2 as limits, level 6 in
    // session 3 shows the banner, but level 5 or session 2 does not; with showAfterDay 2, day 3
    // shows it and day 2 does not. The payer on day 3 is refused by enableForPayingUser.
    const Case cases[] = {
        {kSessionWise, 6, 3, 1, 0, true},  {kSessionWise, 5, 3, 9, 0, false}, {kSessionWise, 6, 2, 9, 0, false},
        {kSessionWise, 20, 9, 9, 1, true}, {kDayWise, 1, 1, 3, 0, true},      {kDayWise, 1, 1, 2, 0, false},
        {kDayWise, 1, 1, 3, 1, false},     {kOff, 9, 9, 9, 0, false},
    };
    for (const Case& c : cases) {
        // No Run is needed between cases: the banner's answer follows the current rules, level,
        // session, day and purchase count. That differs from the advert rows, which a purchase
        // does not change until the next run.
        banner->Init(c.rules);
        game->level = c.level;
        game->purchases = c.purchases;
        time->playerSessionCount.SetValue(c.session);
        time->CalendarDayCount = c.day;
        EXPECT_EQ(controller->IsBannerAdActive(), c.shown)
            << c.rules << " at level " << c.level << ", session " << c.session << ", day " << c.day;
    }
}

TEST_F(AdControllerTest, AnUnreadableTableTakesTheDefaultAndBadValuesTheirOwnFallback) {
    Engine::LogCapture log;
    NonPayingUserAdControllerConfig* config = nullptr;
    BuildScene([&] { config = Engine::GameObject::Create("Config")->AddComponent<NonPayingUserAdControllerConfig>(); });
    // Set before Init, which falls back on it. The payers' table serves well as a default here,
    // since its single row with a count of 1 is easy to recognise.
    config->defaultConfigString = kPaying;
    config->Init(R"({"adConfigDatas":[)");
    EXPECT_TRUE(log.Contains("[NonPayingUserAdControllerConfig] the advert quota table cannot be read",
                             Engine::LogLevel::Error));
    ASSERT_EQ(config->configData.adConfigDatas.size(), 1u);
    EXPECT_EQ(config->configData.adConfigDatas[0].adDataList[0].AdCount, 1) << "the default table applies";

    // Three rows go in: one with a negative count and no window length, one with a location that
    // does not exist, and one that is in order.
    config->Init(
        R"({"adConfigDatas":[{"dayRange":{"min":1,"max":9},"adDataList":[)"
        R"({"adLocation":2,"AdCount":-4,"TimePeriodInMin":0},{"adLocation":9,"AdCount":3,"TimePeriodInMin":60},)"
        R"({"adLocation":3,"AdCount":2,"TimePeriodInMin":30}]}]})");
    const auto& rows = config->configData.adConfigDatas.at(0).adDataList;
    ASSERT_EQ(rows.size(), 2u) << "the row of an unknown location is left out";
    // The count of -4 becomes 0, so the row stays but offers nothing.
    EXPECT_EQ(rows[0].AdCount, 0);
    EXPECT_EQ(rows[0].TimePeriodInMin, 24 * 60) << "a window under a minute would refill at every question";
    // This was the third row of the text; it moved up when the unknown location was left out.
    EXPECT_EQ(rows[1].adLocation, AdLocation::SourceCooldown);
    EXPECT_EQ(rows[1].AdCount, 2);
    EXPECT_TRUE(log.Contains("adDataList[0].AdCount", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("adDataList[0].TimePeriodInMin", Engine::LogLevel::Warning));
    // The log counts rows as they stand in the text, so index 1 here is the dropped row and not
    // the one now at rows[1].
    EXPECT_TRUE(log.Contains("adDataList[1].adLocation 9", Engine::LogLevel::Warning));
}

// The shipped default values read without a line of the log: both payer tables give every
// location an allowance on every day range, and the banner rules are switched on.
TEST_F(AdControllerTest, TheShippedDefaultsReadWholeWithAnAllowanceForEveryLocation) {
    const auto shipped = [](const std::string& key) {
        // The configuration's key is also the name of its file, so the two have to be renamed
        // together.
        return Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/purchases/adverts" / (key + ".json"))
            .value_or("");
    };
    NonPayingUserAdControllerConfig* nonPayers = nullptr;
    PayingUserAdControllerConfig* payers = nullptr;
    Orvyn::AdGrantConditionConfig* grants = nullptr;
    BuildScene([&] {
        auto* object = Engine::GameObject::Create("Configs");
        nonPayers = object->AddComponent<NonPayingUserAdControllerConfig>();
        payers = object->AddComponent<PayingUserAdControllerConfig>();
        grants = object->AddComponent<Orvyn::AdGrantConditionConfig>();
    });
    // Capturing starts after the scene is built, so the final count covers only the reading of the
    // tables.
    Engine::LogCapture log;
    for (Orvyn::AdControllerConfig* table :
         {static_cast<Orvyn::AdControllerConfig*>(nonPayers), static_cast<Orvyn::AdControllerConfig*>(payers)}) {
        table->Init(shipped(table->remoteConfingID));
        ASSERT_FALSE(table->configData.adConfigDatas.empty()) << table->remoteConfingID;
        // A day that no row holds takes the last row, so a table starting at day 2 would give new
        // players the allowance meant for the latest days.
        EXPECT_EQ(table->configData.adConfigDatas.front().dayRange.min, 1) << table->remoteConfingID;
        // A location that is absent from a row offers no adverts on those days, and neither does a
        // count of 0, so both are looked for in each row.
        for (const Orvyn::AdConfigData& row : table->configData.adConfigDatas)
            for (AdLocation location : {AdLocation::Bubble, AdLocation::EnergyPopup, AdLocation::SourceCooldown,
                                        AdLocation::FlashSale, AdLocation::HotPlate})
                EXPECT_TRUE(std::any_of(
                    row.adDataList.begin(), row.adDataList.end(),
                    [&](const Orvyn::AdData& data) { return data.adLocation == location && data.AdCount > 0; }))
                    << table->remoteConfingID << " days " << row.dayRange.min << "-" << row.dayRange.max
                    << ", location " << static_cast<int>(location);
    }
    banner->Init(shipped(banner->remoteConfingID));
    EXPECT_TRUE(banner->bannerAdConfigData.isEnable);
    grants->Init(shipped(grants->remoteConfingID));
    // The message is built only when the check fails, and then there is at least one entry, so
    // front is not called on an empty list.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().message;
}

}  // namespace
